"""Samples for magic/audio-video: one or more per top-level test, and a few for the
continuations that follow a chunk length or the Ogg segment table."""
from samplelib import Sample, at, be16, be32, le16, le32, pad


def chunk(kind, data):
    return kind + le32(len(data)) + data + (b"\0" if len(data) % 2 else b"")


def riff(form, *chunks):
    body = form + b"".join(chunks)
    return b"RIFF" + le32(len(body)) + body


def fmt(tag, channels, rate, bits):
    align = channels * bits // 8
    return chunk(b"fmt ", le16(tag) + le16(channels) + le32(rate) + le32(rate * align) + le16(align) + le16(bits))


def ogg(packet):
    """The first page of an Ogg stream carrying one packet."""
    return (b"OggS\0\x02" + b"\0" * 8 + le32(0x1234) + le32(0) + le32(0) + bytes([1, len(packet)])
            + packet)


def ebml(header):
    """An EBML header with an 8-byte length, as some muxers write it."""
    return b"\x1a\x45\xdf\xa3\x01\0\0\0\0\0\0" + bytes([len(header)]) + header


EBML_PROLOGUE = b"\x42\x86\x81\x01\x42\xf7\x81\x01\x42\xf2\x81\x04\x42\xf3\x81\x08"
FILE_PROPERTIES = b"\xa1\xdc\xab\x8c\x47\xa9\xcf\x11\x8e\xe4\x00\xc0\x0c\x20\x53\x65"


def aiff_comm(channels, frames, bits, rate80):
    return b"COMM" + be32(18) + be16(channels) + be32(frames) + be16(bits) + rate80


def mod(tag, title=b""):
    return at(1084 + 64, (0, title), (1080, tag))


def stream_info(rate, channels, bits, samples):
    """FLAC STREAMINFO: block sizes, frame sizes, then the packed rate/channels/bits."""
    packed = (rate << 44) | ((channels - 1) << 41) | ((bits - 1) << 36) | samples
    return be16(4096) + be16(4096) + b"\0" * 6 + packed.to_bytes(8, "big") + b"\0" * 16


TS_PAT = b"\x47\x40\x00\x10" + b"\0\x00\xb0\x0d\0\x01\xc1\0\0\0\x01\xf0\x00"
TS_NULL = b"\x47\x1f\xff\x10"

SAMPLES = [
    # RIFF
    Sample("av-wav-pcm", riff(b"WAVE", fmt(1, 2, 44100, 16), chunk(b"data", b"\0" * 8)),
           "RIFF (little-endian) data, WAVE audio, Microsoft PCM, 16 bit, stereo 44100 Hz"),
    Sample("av-wav-float-after-junk", riff(b"WAVE", chunk(b"JUNK", b"\0" * 28), fmt(3, 6, 48000, 32)),
           "RIFF (little-endian) data, WAVE audio, IEEE Float, 32 bit, 6 channels 48000 Hz"),
    Sample("av-wav-mulaw", riff(b"WAVE", fmt(7, 1, 8000, 8)),
           "RIFF (little-endian) data, WAVE audio, ITU G.711 mu-law, 8 bit, mono 8000 Hz"),
    Sample("av-wav-extensible", riff(b"WAVE", fmt(0xfffe, 2, 96000, 24)),
           "RIFF (little-endian) data, WAVE audio, WAVE_FORMAT_EXTENSIBLE, 24 bit, stereo 96000 Hz"),
    Sample("av-avi",
           riff(b"AVI ", b"LIST" + le32(4362) + b"hdrl" + b"avih" + le32(56)
                + le32(42000) + le32(0) + le32(0) + le32(0x910) + le32(300) + le32(0) + le32(2)
                + le32(0x100000) + le32(640) + le32(356) + b"\0" * 16
                + b"LIST" + le32(4240) + b"strl" + b"strh" + le32(56) + b"vidsMP42" + b"\0" * 48),
           "RIFF (little-endian) data, AVI, 640 x 356, 2 streams, video: MP42"),
    Sample("av-webp-lossy",
           riff(b"WEBP", chunk(b"VP8 ", b"\x70\x62\x00\x9d\x01\x2a" + le16(200) + le16(133) + b"\0" * 8)),
           "RIFF (little-endian) data, Web/P image, lossy, 200 x 133"),
    Sample("av-webp-lossless", riff(b"WEBP", chunk(b"VP8L", b"\x2f\x10\x80\x01\x00" + b"\0" * 8)),
           "RIFF (little-endian) data, Web/P image, lossless"),
    Sample("av-webp-extended", riff(b"WEBP", chunk(b"VP8X", b"\x12\0\0\0" + b"\x63\0\0\x63\0\0")),
           "RIFF (little-endian) data, Web/P image, extended, with alpha, animated"),
    Sample("av-qcp",
           riff(b"QLCM", chunk(b"fmt ", b"\x01\x00" + b"\x41\x6d\x7f\x5e\x15\xb1\xd0\x11\xba\x91\x00\x80\x5f\xb4\xb9\x7e"
                               + le16(2) + pad(b"Qcelp 13K", 80) + b"\0" * 20)),
           "RIFF (little-endian) data, Qualcomm PureVoice (QCP) audio, Qcelp 13K"),
    Sample("av-rmid", riff(b"RMID", chunk(b"data", b"MThd\0\0\0\x06\0\0\0\1\0\x60")),
           "RIFF (little-endian) data, MIDI"),
    Sample("av-ani", riff(b"ACON", chunk(b"anih", le32(36) + b"\0" * 32)),
           "RIFF (little-endian) data, animated cursor"),
    Sample("av-soundfont", riff(b"sfbk", b"LIST" + le32(4) + b"INFO"), "RIFF (little-endian) data, SoundFont/Bank"),
    Sample("av-ani-info", riff(b"ACON", b"LIST" + le32(4) + b"INFO", chunk(b"anih", le32(36) + b"\0" * 32)),
           "RIFF (little-endian) data, animated cursor"),
    Sample("av-cdxa", riff(b"CDXA", chunk(b"fmt ", bytes(16))), "RIFF (little-endian) data, wrapped MPEG-1 (CDXA)"),
    Sample("av-dls", riff(b"DLS ", chunk(b"colh", le32(1))), "RIFF (little-endian) data, Downloadable Sounds (DLS)"),
    Sample("av-dls-vers", riff(b"DLS ", chunk(b"vers", le32(0x10000) + le32(0))),
           "RIFF (little-endian) data, Downloadable Sounds (DLS)"),
    Sample("av-riff-pal", riff(b"PAL ", chunk(b"data", le16(0x300) + le16(1) + b"\xff\0\0\0")),
           "RIFF (little-endian) data, palette"),
    Sample("av-riff-dib", riff(b"RDIB", chunk(b"data", le32(40) + bytes(36))),
           "RIFF (little-endian) data, device-independent bitmap"),
    Sample("av-riff-mmm", riff(b"RMMP", chunk(b"cftc", bytes(24))), "RIFF (little-endian) data, multimedia movie"),
    Sample("av-amv", riff(b"AMV ", b"LIST" + le32(4) + b"hdrl"), "RIFF (little-endian) data, AMV video"),
    Sample("av-4xm", riff(b"4XMV", b"LIST" + le32(4) + b"HEAD"), "RIFF (little-endian) data, 4X Movie video"),
    Sample("av-xwma", riff(b"XWMA", fmt(0x161, 2, 44100, 16)), "RIFF (little-endian) data, XWMA audio"),
    Sample("av-coreldraw", riff(b"CDR9", chunk(b"vrsn", le16(900))), "RIFF (little-endian) data, CorelDRAW drawing"),
    # RIFF of a kind not listed is not named; nor is text that starts with the word
    Sample("av-riff-other", riff(b"ZZZZ", chunk(b"abcd", b"\x80\x81")), "data"),
    Sample("av-riff-text", b"RIFF and FORM are the chunked containers of the 1980s.\n", "English text"),
    Sample("av-form-text", b"FORM 10-K annual report for the year\n", "English text"),
    Sample("av-kb-text", b"KB2267602 is a definition update.\n", "ascii text"),
    Sample("av-rifx-wav",
           b"RIFX" + be32(44) + b"WAVE" + b"fmt " + be32(16) + be16(1) + be16(1) + be32(8000) + be32(8000)
           + be16(1) + be16(8),
           "RIFF (big-endian) data, WAVE audio, Microsoft PCM, 8 bit, mono 8000 Hz"),
    Sample("av-rf64", b"RF64" + le32(0xffffffff) + b"WAVE" + chunk(b"ds64", b"\0" * 28) + fmt(1, 2, 96000, 24),
           "RF64 data, WAVE audio, Microsoft PCM, 24 bit, stereo 96000 Hz"),
    Sample("av-bw64", b"BW64" + le32(0xffffffff) + b"WAVE" + chunk(b"ds64", b"\0" * 28),
           "RF64 data (BW64), WAVE audio"),
    Sample("av-wave64",
           b"riff\x2e\x91\xcf\x11\xa5\xd6\x28\xdb\x04\xc1\0\0" + le32(200) + le32(0)
           + b"wave\xf3\xac\xd3\x11\x8c\xd1\0\xc0\x4f\x8e\xdb\x8a",
           "Sony Wave64 RIFF data, WAVE 64 audio"),
    # IFF
    Sample("av-aiff", b"FORM" + be32(46) + b"AIFF" + aiff_comm(2, 1000, 16, b"\x40\x0e\xac\x44" + b"\0" * 6),
           "IFF data, AIFF audio, stereo, 16 bit, 44100 Hz"),
    Sample("av-aifc-fver",
           b"FORM" + be32(100) + b"AIFC" + b"FVER" + be32(4) + be32(0xa2805140)
           + b"COMM" + be32(32) + be16(2) + be32(23493) + be16(16) + b"\x40\x0b\xfa" + b"\0" * 7
           + b"alaw\x08Alaw 2:1\0",
           "IFF data, AIFF-C compressed audio, stereo, 16 bit, 8000 Hz, 'alaw' compression"),
    Sample("av-aifc-sowt", b"FORM" + be32(100) + b"AIFC" + aiff_comm(1, 10, 16, b"\x40\x0d\xac\x44" + b"\0" * 6)
           + b"sowt\0\0",
           "IFF data, AIFF-C compressed audio, mono, 16 bit, 22050 Hz, 'sowt' compression"),
    Sample("av-ilbm", b"FORM" + be32(60) + b"ILBM" + b"BMHD" + be32(20) + be16(320) + be16(200) + b"\0" * 16,
           "IFF data, ILBM interleaved image, 320 x 200"),
    Sample("av-8svx", b"FORM" + be32(40) + b"8SVX" + b"VHDR" + be32(20) + b"\0" * 20,
           "IFF data, 8SVX 8-bit sampled sound voice"),
    Sample("av-dsdiff", b"FRM8" + b"\0\0\0\0\0\0\1\0" + b"DSD " + b"FVER" + b"\0" * 12,
           "DSDIFF audio bitstream data"),
    Sample("av-dsf",
           b"DSD \x1c\0\0\0\0\0\0\0" + b"\0" * 16 + b"fmt " + le32(52) + le32(0) + le32(1) + le32(0) + le32(2)
           + le32(2) + le32(2822400) + le32(1) + b"\0" * 16,
           "DSF audio bitstream data, stereo, 2822400 Hz, 1 bit"),
    # ISO base media
    Sample("av-mp4-isom", be32(28) + b"ftypisom" + be32(512) + b"isomiso2mp41", "ISO Media, MP4 Base Media v1"),
    Sample("av-mp4-iso6", be32(20) + b"ftypiso6" + be32(0) + b"iso6", "ISO Media, MP4 Base Media v6"),
    Sample("av-mp4-mp42", be32(20) + b"ftypmp42" + be32(0) + b"mp42", "ISO Media, MP4 v2 [ISO 14496-14]"),
    Sample("av-m4a", be32(28) + b"ftypM4A " + be32(0) + b"M4A mp42isom", "ISO Media, Apple iTunes AAC audio (.M4A)"),
    Sample("av-mov-ftyp", be32(20) + b"ftypqt  " + be32(0x200) + b"qt  ", "ISO Media, Apple QuickTime movie"),
    Sample("av-3gp", be32(24) + b"ftyp3gp6" + be32(0) + b"3gp6isom", "ISO Media, MPEG-4 system, 3GPP Release 6"),
    Sample("av-3g2", be32(20) + b"ftyp3g2a" + be32(0) + b"3g2a", "ISO Media, MPEG-4 system, 3GPP2"),
    Sample("av-heic", be32(24) + b"ftypheic" + be32(0) + b"mif1heic", "ISO Media, HEIF image, HEVC (HEIC)"),
    Sample("av-avif", be32(32) + b"ftypavif" + be32(0) + b"avifmif1miafMA1B", "ISO Media, AVIF image"),
    Sample("av-cr3", be32(24) + b"ftypcrx " + be32(1) + b"crx isom", "ISO Media, Canon CR3 raw image"),
    Sample("av-f4v", be32(12) + b"ftypF4V ", "ISO Media, Adobe Flash video (F4V)"),
    Sample("av-ftyp-other", be32(16) + b"ftypzzzz" + be32(0), "ISO Media"),
    Sample("av-mov-moov", be32(0x17f42) + b"moov" + be32(108) + b"mvhd" + b"\0" * 16,
           "Apple QuickTime movie, with movie header"),
    Sample("av-mov-mdat", be32(0xb2a00) + b"mdat" + b"\0" * 16, "Apple QuickTime movie (unoptimized)"),
    Sample("av-mov-wide", be32(8) + b"wide" + be32(0x600) + b"mdat", "Apple QuickTime movie"),
    Sample("av-mov-pnot", be32(20) + b"pnot" + b"\0" * 12, "Apple QuickTime movie, with preview"),
    # Matroska and WebM
    Sample("av-webm-8byte-length", ebml(EBML_PROLOGUE + b"\x42\x82\x84webm\x42\x87\x81\x02\x42\x85\x81\x02"),
           "WebM"),
    Sample("av-mkv-short-length", b"\x1a\x45\xdf\xa3\x93\x42\x82\x88matroska\x42\x87\x81\x02\x42\x85\x81\x02",
           "Matroska data"),
    Sample("av-webm-doctype-first", ebml(b"\x42\x82\x85webm\0\x42\x87\x81\x02"), "EBML file, WebM"),
    Sample("av-webm-short-length",
           b"\x1a\x45\xdf\xa3\x9f" + EBML_PROLOGUE + b"\x42\x82\x84webm\x42\x87\x81\x02\x42\x85\x81\x02", "WebM"),
    Sample("av-mkv-8byte-length", ebml(EBML_PROLOGUE + b"\x42\x82\x88matroska\x42\x87\x81\x04\x42\x85\x81\x02"),
           "Matroska data"),
    Sample("av-mkv-1byte-length",
           b"\x1a\x45\xdf\xa3\xa3" + EBML_PROLOGUE + b"\x42\x82\x88matroska\x42\x87\x81\x04\x42\x85\x81\x02",
           "Matroska data"),
    Sample("av-webm-doctype-first-short-length", b"\x1a\x45\xdf\xa3\x8f\x42\x82\x84webm\x42\x87\x81\x02\x42\x85\x81\x02",
           "WebM"),
    # GStreamer: the DocType first, with its NUL, after an eight-byte size
    Sample("av-mkv-gstreamer", ebml(b"\x42\x82\x89matroska\0\x42\x87\x81\x02\x42\x85\x81\x02"), "Matroska data"),
    Sample("av-webm-gstreamer", ebml(b"\x42\x82\x85webm\0\x42\x87\x81\x02\x42\x85\x81\x02"), "WebM"),
    # cut after the magic, or in the DocType
    Sample("av-ebml-magic-only", b"\x1a\x45\xdf\xa3", "EBML file"),
    Sample("av-ebml-other-doctype", ebml(EBML_PROLOGUE + b"\x42\x82\x84abcd\x42\x87\x81\x01"), "EBML file"),
    Sample("av-ebml-unknown-layout", b"\x1a\x45\xdf\xa3\x8a\x42\x86\x81\x01\x42\xf7\x81\x01\xec\x80" + b"\0" * 20,
           "EBML file"),
    Sample("av-flv", b"FLV\x01\x05\0\0\0\x09\0\0\0\0", "Macromedia Flash Video, audio and video"),
    Sample("av-asf",
           b"\x30\x26\xb2\x75\x8e\x66\xcf\x11\xa6\xd9\x00\xaa\x00\x62\xce\x6c" + le32(566) + le32(0) + le32(6)
           + b"\x01\x02" + FILE_PROPERTIES,
           "Microsoft ASF"),
    Sample("av-wtv", b"\xb7\xd8\x00\x20\x37\x49\xda\x11\xa6\x4e\x00\x07\xe9\x5e\xad\x8d" + b"\0" * 16,
           "Windows Recorded TV Show (WTV)"),
    Sample("av-realmedia", b".RMF\0\0\0\x12\0\0" + be32(0) + be32(5) + b"PROP", "RealMedia file"),
    Sample("av-realaudio", b".ra\xfd" + be16(4) + b"\0\0.ra4", "RealAudio sound file, version 4"),
    # Ogg
    Sample("av-ogg-vorbis",
           ogg(b"\x01vorbis" + le32(0) + b"\x02" + le32(44100) + le32(0) + le32(128000) + le32(0) + b"\xb8\x01"),
           "Ogg data, Vorbis audio, stereo, 44100 Hz, ~128000 bps"),
    Sample("av-ogg-opus", ogg(b"OpusHead\x01\x01\x38\x01" + le32(48000) + b"\0\0\0"),
           "Ogg data, Opus audio, mono, 48000 Hz"),
    Sample("av-ogg-speex",
           ogg(b"Speex   " + pad(b"1.2rc1", 20) + le32(1) + le32(80) + le32(16000) + le32(1) + le32(4)
               + le32(1) + le32(-1) + le32(320) + le32(0) + le32(1) + le32(0) + le32(0)),
           "Ogg data, Speex audio 1.2rc1, mono, 16000 Hz"),
    Sample("av-ogg-flac", ogg(b"\x7fFLAC\x01\x00\x00\x03fLaC\0\0\0\x22" + b"\0" * 34), "Ogg data, FLAC audio"),
    Sample("av-ogg-theora",
           ogg(b"\x80theora\x03\x02\x01" + be16(25) + be16(19) + b"\x00\x01\x90\x00\x01\x2c\0\0" + b"\0" * 20),
           "Ogg data, Theora video, 400 x 300"),
    Sample("av-ogg-skeleton", ogg(b"fishead\0\x03\0\0\0" + b"\0" * 52), "Ogg data, Skeleton"),
    Sample("av-ogg-other", ogg(b"\x01XXXXX\x1b\0\0\0"), "Ogg data"),
    # FLAC, ID3
    Sample("av-flac", b"fLaC\x80\0\0\x22" + stream_info(96000, 2, 24, 123456), 
           "FLAC audio bitstream data, 24 bit, stereo, 96 kHz, 123456 samples"),
    Sample("av-flac-mono", b"fLaC\0\0\0\x22" + stream_info(8000, 1, 16, 8), 
           "FLAC audio bitstream data, 16 bit, mono, 8 kHz, 8 samples"),
    Sample("av-id3-mp3", b"ID3\x03\0\0\0\0\0\x23" + b"TPE1" + be32(5) + b"\0\0\0ID3" + b"\0" * 21
           + b"\xff\xfb\x90\x64" + b"\0" * 32,
           "Audio file with ID3 version 2.3.0, contains: MPEG ADTS, layer III, v1"),
    Sample("av-id3-flac", b"ID3\x04\0\0\0\0\0\x0a" + b"\0" * 10 + b"fLaC\0\0\0\x22",
           "Audio file with ID3 version 2.4.0, contains: FLAC audio"),
    Sample("av-id3-v22", b"ID3\x02\0\0\0\0\x10\0TT2\0\0\x05\0Song" + b"\0" * 16, "Audio file with ID3 version 2.2.0"),
    Sample("av-id3-large", b"ID3\x04\0\0\0\x06\x57\x0cTIT2" + b"\0" * 20, "Audio file with ID3 version 2.4.0"),
    Sample("av-voc", b"Creative Voice File\x1a\x1a\0\x0a\x01\x29\x11\x01\x02\0\0\xa6\0", 
           "Creative Labs voice data - version 1.10"),
    Sample("av-ape",
           b"MAC " + le16(3990) + le16(0) + le32(52) + le32(24) + le32(4) + le32(44) + le32(83176) + le32(0)
           + le32(0) + b"\0" * 16 + le16(2000) + le16(0) + le32(73728) + le32(53512) + le32(1) + le16(16)
           + le16(2) + le32(44100),
           "Monkey's Audio compressed format version 3990, 16 bit, stereo, 44100 Hz"),
    Sample("av-ape-old", b"MAC " + le16(3970) + le16(2000) + le16(0) + le16(1) + le32(22050) + b"\0" * 8,
           "Monkey's Audio compressed format version 3970, mono, 22050 Hz"),
    Sample("av-wavpack", b"wvpk" + le32(36260) + le16(0x410) + b"\0\0" + le32(93624) + le32(0) + le32(22050)
           + le32(0x14bc1831) + le32(0), 
           "WavPack lossless audio, version 4.10, 16 bit, stereo, 44.1 kHz"),
    Sample("av-wavpack-hybrid", b"wvpk" + le32(36260) + le16(0x407) + b"\0\0" + le32(0) + le32(0) + le32(0)
           + le32(0x0500000e) + le32(0), 
           "WavPack hybrid audio, version 4.07, 24 bit, mono, 48 kHz"),
    Sample("av-wavpack-version-high", b"wvpk" + le32(36260) + le16(0x4a0) + b"\0\0" + le32(93624) + le32(0) + le32(22050)
           + le32(0x14bc1831) + le32(0),
           "WavPack lossless audio, version 4.a0, 16 bit, stereo, 44.1 kHz"),
    Sample("av-midi", b"MThd\0\0\0\x06\0\0\0\x01\0\x60MTrk\0\0\0\x04\0\xff\x2f\0",
           "Standard MIDI data (format 0) using 1 track at 1/96"),
    Sample("av-midi-smpte", b"MThd\0\0\0\x06\0\x01\0\x03\xe7\x28", "Standard MIDI data (format 1) using 3 tracks, SMPTE timing"),
    Sample("av-xmf", b"XMF_2.00\0\0\0\x02", "Extensible Music Format (XMF), version 2.00"),
    Sample("av-doom-mus", b"MUS\x1a" + le16(100) + le16(16) + b"\0" * 8, "Doom MUS music"),
    Sample("av-mpc-sv7", b"MP+\x17" + le32(11) + b"\0" * 16, "Musepack audio (MP+), SV7.1"),
    Sample("av-mpc-sv8", b"MPCKSH\x0e\x03\x8d\x73\x0a\x08\x81\xbb\x40\0", "Musepack audio (MPCK), SV8"),
    Sample("av-mxf", b"\x06\x0e\x2b\x34\x02\x05\x01\x01\x0d\x01\x02\x01\x01\x02\x04\x00\x83\0\0\x78" + b"\0" * 16,
           "Material exchange container format (MXF), header partition, closed complete"),
    # MPEG systems and video
    Sample("av-ts-pat", pad(TS_PAT, 188, b"\xff") + pad(TS_NULL, 188, b"\xff"),
           "MPEG transport stream data, 188-byte packets"),
    Sample("av-ts-sdt", pad(b"\x47\x40\x11\x10\0\x42\xf0\x25", 188, b"\xff") + pad(TS_NULL, 188, b"\xff"),
           "MPEG transport stream data, 188-byte packets"),
    Sample("av-m2ts", pad(b"\0\0\0\0" + TS_PAT, 192, b"\xff") + pad(b"\0\0\0\0" + TS_NULL, 192, b"\xff"),
           "MPEG transport stream data (BDAV M2TS), 192-byte packets"),
    Sample("av-mpeg2-ps", b"\0\0\x01\xba\x44\0\x04\0\x04\x01\x01\x89\xc3\xf8\0\0\x01\xbb", "MPEG-2 program stream"),
    Sample("av-mpeg1-ps", b"\0\0\x01\xba\x21\0\x01\0\x01\x80\x1b\x91\0\0\x01\xbb", "MPEG-1 system stream"),
    Sample("av-mpeg-sequence", b"\0\0\x01\xb3\x2d\x02\x40\x33\xff\xff\xe0\x18\0\0\x01\xb8",
           "MPEG sequence, 720 x 576, 25 fps"),
    Sample("av-mpeg4-visual", b"\0\0\x01\xb0\x01\0\0\x01\xb5\x89\x13", "MPEG-4 visual elementary stream"),
    Sample("av-h264", b"\0\0\0\x01\x67\x64\0\x28\xac\xd9\x40\x78", "JVT NAL sequence, H.264 video, high @ L 40"),
    Sample("av-hevc", b"\0\0\0\x01\x40\x01\x0c\x01\xff\xff\x01\x60", "HEVC video (Annex B byte stream)"),
    Sample("av-y4m", b"YUV4MPEG2 W352 H288 F30000:1001 Ip A128:117\n", "YUV4MPEG2 video"),
    Sample("av-ivf", b"DKIF\0\0\x20\0VP90" + le16(352) + le16(288) + le32(30) + le32(1) + le32(10) + le32(0),
           "IVF video, VP90, 352 x 288"),
    # Nullsoft video is not named: nothing fixed follows its tag
    Sample("av-nsv", b"NSVf" + le32(40) + b"\0" * 16, "ascii text"),
    Sample("av-mve", b"Interplay MVE File\x1a\0\x1a\0\0\x01\x33\x11", "Interplay MVE video"),
    Sample("av-roq", b"\x84\x10\xff\xff\xff\xff\x1e\0\x01\x10", "id RoQ video"),
    Sample("av-thp", b"THP\0\0\x01\x10\0" + b"\0" * 16, "Nintendo THP video"),
    Sample("av-dirac", b"BBCD\0\0\0\0\x0d\0\0\0\0", "Dirac video"),
    # MPEG audio
    Sample("av-adts", b"\xff\xf1\x50\x80\x2e\x7f\xfc" + b"\0" * 8, "MPEG ADTS, AAC, v4 LC, 44.1 kHz, stereo"),
    Sample("av-adts-mpeg2", b"\xff\xf9\x4c\x40\x37\x1f\xfc" + b"\0" * 8, "MPEG ADTS, AAC, v2 LC, 48 kHz, monaural"),
    Sample("av-mp3", b"\xff\xfb\x90\x44" + b"\0" * 32, "MPEG ADTS, layer III, v1, 128 kbps, 44.1 kHz, JntStereo"),
    Sample("av-mp2", b"\xff\xfd\x80\x04" + b"\0" * 32, "MPEG ADTS, layer II, v1, 128 kbps, 44.1 kHz, Stereo"),
    Sample("av-mp3-v2", b"\xff\xf3\x84\x64" + b"\0" * 32, "MPEG ADTS, layer III, v2, 64 kbps, 24 kHz, JntStereo"),
    Sample("av-mp2-v2", b"\xff\xf5\xe8\x80" + b"\0" * 32, "MPEG ADTS, layer II, v2, 160 kbps, 16 kHz, 2x Monaural"),
    Sample("av-mp1-v2", b"\xff\xf7\x20\xc0" + b"\0" * 32, "MPEG ADTS, layer I, v2, 48 kbps, 22.05 kHz, Monaural"),
    Sample("av-mp3-v25", b"\xff\xe3\x20\xc4" + b"\0" * 32, "MPEG ADTS, layer III, v2.5, 16 kbps, 11.025 kHz, Monaural"),
    Sample("av-mp2-v25", b"\xff\xe4\x14\x00" + b"\0" * 32, "MPEG ADTS, layer II, v2.5, 8 kbps, 12 kHz, Stereo"),
    Sample("av-mp1-v25", b"\xff\xe7\xe8\x40" + b"\0" * 32, "MPEG ADTS, layer I, v2.5, 256 kbps, 8 kHz, JntStereo"),
    Sample("av-ac3", b"\x0b\x77\x12\x34\x1c\x40\xe1\xfc" + b"\0" * 16,
           "ATSC A/52 aka AC-3 aka Dolby Digital stream, 48 kHz, 3 front/2 rear channels"),
    Sample("av-eac3", b"\x0b\x77\x01\xff\x3f\x86\xff\xe0" + b"\0" * 16,
           "ATSC A/52 aka E-AC-3 aka Dolby Digital Plus stream"),
    Sample("av-dts", b"\x7f\xfe\x80\x01\xfc\x3c\x5f\xe8" + b"\0" * 8, "DTS audio"),
    Sample("av-truehd", b"\xf1\x23\x45\x67\xf8\x72\x6f\xba\0\0" + b"\0" * 16, "Dolby TrueHD audio"),
    Sample("av-amr", b"#!AMR\n\x3c\x91\x17\x16", "Adaptive Multi-Rate Codec (AMR) audio, narrowband"),
    Sample("av-amr-wb", b"#!AMR-WB\n\x24\x00", "Adaptive Multi-Rate Codec (AMR-WB) audio"),
    Sample("av-silk", b"#!SILK_V3\x0c\0", "SILK audio (Skype)"),
    Sample("av-ilbc", b"#!iLBC30\n\0\0", "iLBC audio, 30 ms frames"),
    Sample("av-au", b".snd" + be32(24) + be32(1000) + be32(3) + be32(44100) + be32(2),
           "Sun/NeXT audio data: 16-bit linear PCM, stereo, 44100 Hz"),
    Sample("av-au-mulaw", b".snd" + be32(32) + be32(0xffffffff) + be32(1) + be32(8000) + be32(1) + b"\0" * 8,
           "Sun/NeXT audio data: 8-bit ISDN mu-law, mono, 8000 Hz"),
    Sample("av-dec-sd", b".sd\0" + le32(24) + le32(100) + le32(1), "DEC SRC audio data, little-endian"),
    Sample("av-caf",
           b"caff\0\x01\0\0desc" + be32(0) + be32(32) + b"\x40\xe5\x88\x80\0\0\0\0" + b"lpcm" + be32(12)
           + be32(4) + be32(1) + be32(2) + be32(16),
           "Apple Core Audio Format (CAF), linear PCM, stereo, 16 bit"),
    Sample("av-tta", b"TTA1" + le16(1) + le16(2) + le16(16) + le32(44100) + le32(1000) + le32(0),
           "True Audio (TTA) lossless audio, stereo, 16 bit, 44100 Hz"),
    Sample("av-ofr", b"OFR " + le32(15) + b"\0" * 15, "OptimFROG encoded audio"),
    Sample("av-shorten", b"ajkg\x02\xfb\x00\x00", "Shorten compressed audio, version 2"),
    Sample("av-shorten1", b"ajkg\x01\xfb\x00\x00", "Shorten compressed audio, version 1"),
    Sample("av-shorten3", b"ajkg\x03\xfb\x00\x00", "Shorten compressed audio, version 3"),
    Sample("av-tak", b"tBaK\x01\x13\0\0" + bytes(19), "TAK lossless audio"),
    Sample("av-vqf", b"TWIN97012000" + be32(20) + b"COMM", "TwinVQ (VQF) audio"),
    Sample("av-oma", b"ea3\x03\0\0\0\0\x17\x76", "Sony OpenMG audio (OMA)"),
    # AVR is not named: nothing fixed follows its tag
    Sample("av-avr", b"2BITsample\0\0", "ascii text"),
    Sample("av-spc", b"SNES-SPC700 Sound File Data v0.30\x1a\x1a", "SNES SPC700 sound file"),
    Sample("av-gbs", b"GBS\x01\x0c\x01" + b"\0" * 10, "Nintendo Game Boy Sound (GBS), 12 songs"),
    Sample("av-vgm", b"Vgm " + le32(1000) + le32(0x171) + b"\0" * 20, "Video Game Music (VGM), version 1.71"),
    Sample("av-ay", b"ZXAYEMUL\0\x03\0\0", "ZX Spectrum AY music (AY)"),
    Sample("av-sap", b'SAP\r\nAUTHOR "Someone"\r\n', "Atari 8-bit SAP music"),
    Sample("av-ym5", b"YM5!LeOnArD!\0\0\0\x10", "YM5 chiptune music"),
    Sample("av-ym6", b"YM6!LeOnArD!\0\0\0\x10", "YM6 chiptune music"),
    Sample("av-ahx", b"THX\x01\0\x20\0\0", "AHX Amiga module"),
    Sample("av-psid", b"PSID\0\x02\0\x7c" + b"\0" * 14 + pad(b"Commando", 32) + pad(b"Rob Hubbard", 32),
           'PSID C64 music, version 2, "Commando"'),
    Sample("av-rsid", b"RSID\0\x03\0\x7c" + b"\0" * 14 + pad(b"Tune", 32), 'RSID C64 music (real C64 environment), version 3, "Tune"'),
    Sample("av-nsf", b"NESM\x1a\x01\x0c\x01\0\x80\0\x80\0\x80" + pad(b"Mega Man", 32),
           'NES Sound File, version 1, 12 songs, "Mega Man"'),
    Sample("av-nsfe", b"NSFE" + le32(10) + b"INFO" + le16(0x8000) + le16(0x8003) + le16(0x8006) + b"\0\0\x0c\0",
           "NES Sound File extended (NSFe)"),
    Sample("av-nsfe-short", b"NSFE" + le32(8) + b"INFO" + le16(0x8000) + le16(0x8003) + le16(0x8006) + b"\0\0",
           "NES Sound File extended (NSFe)"),
    Sample("av-nsfe-9", b"NSFE" + le32(9) + b"INFO" + le16(0x8000) + le16(0x8003) + le16(0x8006) + b"\0\0\x0c",
           "NES Sound File extended (NSFe)"),
    # tracker modules
    Sample("av-xm",
           b"Extended Module: " + pad(b"tune", 20, b" ") + b"\x1a" + pad(b"FastTracker v2.00", 20, b" ")
           + le16(0x104) + le32(276) + le16(1) + le16(0) + le16(8) + le16(1) + le16(3),
           "Fasttracker II module sound data (XM), version 1.04, 8 channels, 3 instruments"),
    Sample("av-s3m", at(96, (0, b"Song"), (28, b"\x1a\x10"), (44, b"SCRM")),
           'Scream Tracker 3 module sound data (S3M), title: "Song"'),
    Sample("av-it", at(64, (0, b"IMPM"), (4, b"Tune"), (40, le16(0x5128) + le16(0x214))),
           'Impulse Tracker module sound data (IT), title: "Tune", compatible with version 2.14'),
    # version bytes whose top bit is set print unsigned
    Sample("av-it-version-high", at(64, (0, b"IMPM"), (4, b"Tune"), (40, le16(0x5128) + le16(0xf0a5))),
           'Impulse Tracker module sound data (IT), title: "Tune", compatible with version f0.a5'),
    Sample("av-vgm-version-high", b"Vgm " + le32(1000) + le32(0x80c1) + b"\0" * 20,
           "Video Game Music (VGM), version 80.c1"),
    Sample("av-xm-version-high",
           b"Extended Module: " + pad(b"tune", 20, b" ") + b"\x1a" + pad(b"FastTracker v2.00", 20, b" ")
           + le16(0x1a0) + le32(276) + le16(1) + le16(0) + le16(8) + le16(1) + le16(3),
           "Fasttracker II module sound data (XM), version 1.160, 8 channels, 3 instruments"),
    # Impulse Tracker samples are not named: a file name follows the tag
    Sample("av-its", b"IMPSsample.wav\0\0", "ascii text"),
    Sample("av-stm", at(48, (0, b"song"), (20, b"!Scream!\x1a\x02\x02\x15")), "Scream Tracker 2 module sound data (STM)"),
    Sample("av-mtm", b"MTM\x10title" + b"\0" * 16, "MultiTracker module sound data (MTM)"),
    Sample("av-ult", b"MAS_UTrack_V004title", "UltraTracker module sound data (ULT)"),
    Sample("av-far", b"FAR\xfeSong" + b"\0" * 12, "Farandole Composer module sound data (FAR)"),
    Sample("av-okt", b"OKTASONGCMOD" + be32(8), "Oktalyzer module sound data"),
    Sample("av-med", b"MMD1" + be32(5000) + be32(52), "OctaMED module sound data (MMD1)"),
    Sample("av-dbm", b"DBM0\x02\x00\0\0NAME", "DigiBooster Pro module sound data"),
    Sample("av-dbm3", b"DBM0\x03\x00\0\0NAME", "DigiBooster Pro module sound data"),
    Sample("av-mod", mod(b"M.K.", b"space debris"), 'Protracker module sound data, title: "space debris"'),
    Sample("av-mod-many", mod(b"M!K!"), "Protracker module sound data, >64 patterns"),
    Sample("av-mod-flt4", mod(b"FLT4", b"x"), "Startrekker module sound data, 4 channels"),
    Sample("av-mod-flt8", mod(b"FLT8"), "Startrekker module sound data, 8 channels"),
    Sample("av-mod-4chn", mod(b"4CHN"), "FastTracker module sound data, 4 channels"),
    Sample("av-mod-6chn", mod(b"6CHN"), "FastTracker module sound data, 6 channels"),
    Sample("av-mod-8chn", mod(b"8CHN"), "FastTracker module sound data, 8 channels"),
    # Flash and game video
    Sample("av-swf", b"FWS\x0a" + le32(21820) + b"\x68\0", "Macromedia Flash data, version 10"),
    Sample("av-swf-zlib", b"CWS\x09" + le32(21820) + b"\x78\x9c", "Macromedia Flash data (compressed), version 9"),
    Sample("av-swf-lzma", b"ZWS\x0d" + le32(21820) + le32(100) + b"\x5d\0\0", "Macromedia Flash data (LZMA compressed), version 13"),
    Sample("av-bink-g", b"BIKg" + le32(1000) + le32(10) + le32(400) + le32(10) + le32(640) + le32(480),
           "Bink Video, revision g, 640 x 480"),
    Sample("av-bink-i", b"BIKi" + le32(1000) + le32(10) + le32(400) + le32(10) + le32(1280) + le32(720),
           "Bink Video, revision i, 1280 x 720"),
    Sample("av-bink2", b"KB2j" + le32(1000), "Bink Video 2, revision j"),
    Sample("av-smacker2", b"SMK2" + le32(320) + le32(200) + le32(100), "Smacker video, version 2, 320 x 200"),
    Sample("av-smacker4", b"SMK4" + le32(640) + le32(480) + le32(100), "Smacker video, version 4, 640 x 480"),
] + [
    # MPEG-1 layer I: a frame for every group (sampling frequency and range of bit
    # rates), and headers with a free-format bit rate or a reserved sampling
    # frequency (as in runs of 0xff, or 0xffff and zeros), which none may take.
    Sample("av-mp1-%02x%02x" % (b2, b3), b"\xff\xff" + bytes([b2, b3]) + b"\0" * 32,
           "MPEG ADTS, layer I, v1, " + desc)
    for b2, b3, desc in [
        (0x10, 0x00, "32 kbps, 44.1 kHz, Stereo"),
        (0x14, 0x40, "32 kbps, 48 kHz, JntStereo"),
        (0x18, 0xc4, "32 kbps, 32 kHz, Monaural"),
        (0x20, 0x80, "64 kbps, 44.1 kHz, 2x Monaural"),
        (0x34, 0x00, "96 kbps, 48 kHz, Stereo"),
        (0x38, 0x00, "96 kbps, 32 kHz, Stereo"),
        (0x70, 0x00, "224 kbps, 44.1 kHz, Stereo"),
        (0x44, 0x00, "128 kbps, 48 kHz, Stereo"),
        (0x58, 0x00, "160 kbps, 32 kHz, Stereo"),
        (0x90, 0x00, "288 kbps, 44.1 kHz, Stereo"),
        (0xa4, 0x40, "320 kbps, 48 kHz, JntStereo"),
        (0xe8, 0xc0, "448 kbps, 32 kHz, Monaural"),
    ]
] + [
    Sample("av-not-mp1-%s" % name, data, "data")
    for name, data in [("free-format", b"\xff\xff\x08\x00" + b"\0" * 28),
                       ("reserved-rate", b"\xff\xff\xfc\x00" + b"\0" * 28)]
]

SAMPLES += [
    Sample("av-nut.nut", b"nut/multimedia container\0" + b"\x4e\x4d\x7a\x56\x1f\x5f\x04\xad" + bytes(16),
           "NUT multimedia container"),
    Sample("av-dv-ntsc.dv", bytes.fromhex("1f07003f") + bytes(76), "DIF (DV) movie file, NTSC"),
    Sample("av-dv-pal.dv", bytes.fromhex("1f0700bf") + bytes(76), "DIF (DV) movie file, PAL"),
    Sample("av-mlp.mlp", bytes.fromhex("f00a1234") + be32(0xf8726fbb) + bytes(24), "MLP audio"),
    Sample("av-ircam-vax.sf", le32(0x0001a364) + b"\0\0\x2c\x47" + le32(2) + le32(2) + bytes(16),
           "IRCAM sound file, little-endian, 2 channels"),
    Sample("av-ircam-sun.sf", be32(0x0002a364) + b"\x47\x2c\0\0" + be32(1) + be32(2) + bytes(16),
           "IRCAM sound file, big-endian, mono"),
    Sample("av-sphere.sph", b"NIST_1A\n   1024\ndatabase_id -s5 TIMIT\nend_head\n", "NIST SPHERE file"),
    Sample("av-wve.wve", b"ALawSoundFile**\0\x0f\x10" + bytes(14), "Psion Series 3 sound data"),
    Sample("av-sdat.sdat", b"SDAT\xff\xfe\0\x01" + le32(0x1000) + le16(0x40) + le16(8) + bytes(16),
           "Nintendo DS sound data (SDAT)"),
    Sample("av-brstm.brstm", b"RSTM\xfe\xff\x01\x00" + be32(0x2000) + be16(0x40) + be16(2) + bytes(16),
           "Nintendo Wii audio stream (BRSTM)"),
    Sample("av-bcstm.bcstm", b"CSTM\xff\xfe\x40\x00" + le32(0x02000000) + le32(0x2000) + bytes(16),
           "Nintendo 3DS audio stream (BCSTM)"),
    Sample("av-bfstm-be.bfstm", b"FSTM\xfe\xff\x00\x40" + be32(0x00030000) + be32(0x2000) + bytes(16),
           "Nintendo Wii U audio stream (BFSTM)"),
    Sample("av-bfstm-le.bfstm", b"FSTM\xff\xfe\x40\x00" + le32(0x00060000) + le32(0x2000) + bytes(16),
           "Nintendo Switch audio stream (BFSTM)"),
    Sample("av-gp5.gp5", b"\x18FICHIER GUITAR PRO v5.00" + bytes(6) + b"\x05Title", "Guitar Pro tablature, version 5.00"),
    Sample("av-xi.xi", b"Extended Instrument: Piano                 \x1aFastTracker v2.00   \x02\x01",
           "Fasttracker II instrument (XI), \"Piano                 \""),
]

SAMPLES += [
    Sample("av-hvl.hvl", b"HVL\x01" + bytes(12), "HivelyTracker module sound data"),
    Sample("av-ptm.ptm", pad(b"Song name", 28) + b"\x1a\x03\x02\0" + bytes(12) + b"PTMF" + bytes(16),
           "PolyTracker module sound data (PTM)"),
    Sample("av-mo3.mo3", b"MO3\x05" + le32(120000) + bytes(8), "MO3 compressed module sound data, version 5"),
    Sample("av-dsym.dsym", bytes.fromhex("020113131412010b") + b"\x01\x04" + bytes(10), "Digital Symphony module sound data"),
    Sample("av-ams.ams", b"AMShdr\x1a" + b"\x05Title" + bytes(12), "Velvet Studio module sound data (AMS)"),
    Sample("av-digi.digi", b"DIGI Booster module\0V1.7" + bytes(16), "DigiBooster module sound data"),
    Sample("av-imf.imf", pad(b"Orpheus song", 32) + bytes(28) + b"IM10" + bytes(16), "Imago Orpheus module sound data (IMF)"),
    Sample("av-j2b.j2b", b"MUSE\xde\xad\xbe\xaf" + le32(0x1000) + bytes(8), "Galaxy Music System module (J2B)"),
    Sample("av-j2b-old.j2b", b"MUSE\xde\xad\xba\xbe" + le32(0x1000) + bytes(8), "Galaxy Music System module (J2B)"),
    Sample("av-pat.pat", b"GF1PATCH110\0ID#000002\0" + bytes(16), "Gravis UltraSound GF1 patch"),
    Sample("av-dtshd.dtshd", b"DTSHDHDR" + be32(0) + be32(0x1c) + bytes(16), "DTS-HD audio"),
    Sample("av-evrc.evrc", b"#!EVRC\n" + bytes(22), "EVRC audio"),
    Sample("av-smv.smv", b"#!SMV\n" + bytes(22), "SMV audio"),
    Sample("av-psf.psf", b"PSF\x01" + le32(0) + le32(1000) + le32(0), "Portable Sound Format (PSF), PlayStation"),
    Sample("av-psf2.psf2", b"PSF\x02" + le32(0) + le32(1000) + le32(0), "Portable Sound Format (PSF), PlayStation 2"),
    Sample("av-ssf.ssf", b"PSF\x11" + le32(0) + le32(1000) + le32(0), "Portable Sound Format (PSF), Saturn"),
    Sample("av-dsf-dc.dsf", b"PSF\x12" + le32(0) + le32(1000) + le32(0), "Portable Sound Format (PSF), Dreamcast"),
    Sample("av-brwav.brwav", b"RWAV\xfe\xff\x01\x02" + be32(0x1000) + bytes(8), "Nintendo Wii audio (BRWAV)"),
    Sample("av-bcwav.bcwav", b"CWAV\xff\xfe\x40\x00" + le32(0x02010000) + bytes(8), "Nintendo 3DS audio (BCWAV)"),
    Sample("av-bfwav.bfwav", b"FWAV\xfe\xff\x00\x40" + be32(0x00010000) + bytes(8), "Nintendo Wii U audio (BFWAV)"),
    Sample("av-hca.hca", b"HCA\0" + be16(0x0200) + be16(0x60) + b"fmt\0" + bytes(16), "CRI HCA audio"),
    Sample("av-hca-masked.hca", b"\xc8\xc3\xc1\0" + be16(0x0200) + be16(0x60) + b"\xe6\xed\xf4\0" + bytes(16),
           "CRI HCA audio"),
    Sample("av-fsb5.fsb", b"FSB5" + le32(1) + le32(3) + le32(0x100) + bytes(16), "FMOD sample bank (FSB5)"),
    Sample("av-fsb5-v0.fsb", b"FSB5" + le32(0) + le32(3) + le32(0x100) + bytes(16), "FMOD sample bank (FSB5)"),
]

SAMPLES += [
    Sample("av-vag.vag", b"VAGp" + be32(0x20) + be32(0) + be32(0x4000) + be32(22050) + bytes(12) + pad(b"voice", 16),
           "PlayStation VAG audio, 22050 Hz"),
    Sample("av-smaf.mmf", b"MMMD\0\0\x10\x00CNTI" + be32(5) + bytes(16), "Yamaha SMAF mobile music"),
]

SAMPLES += [
    Sample("av-xmf1", b"XMF_1.00\0\0\0\x01", "Extensible Music Format (XMF), version 1.00"),
    Sample("av-tta-encrypted", b"TTA1" + le16(2) + le16(1) + le16(16) + le32(48000) + le32(1000) + le32(0),
           "True Audio (TTA) lossless audio, encrypted, mono, 16 bit, 48000 Hz"),
]
