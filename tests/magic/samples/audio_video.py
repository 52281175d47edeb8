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
    Sample("av-coreldraw", riff(b"CDR9", chunk(b"vrsn", le16(900))), "RIFF (little-endian) data, CorelDRAW drawing, version 9"),
    # a form letter with no version known here names the drawing alone
    Sample("av-coreldraw-unknown-letter", riff(b"CDRZ", chunk(b"vrsn", le16(2700))),
           "RIFF (little-endian) data, CorelDRAW drawing"),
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
    Sample("av-dec-sd", b".sd\0" + le32(24) + le32(100) + le32(1) + le32(8000) + le32(1),
           "DEC SRC audio data, little-endian: 8-bit ISDN mu-law, mono, 8000 Hz"),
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


def be_riff(form, *chunks):
    body = form + b"".join(chunks)
    return b"RIFX" + be32(len(body)) + body


def mac_binary(name, kind, creator, data_len):
    """A MacBinary header: the name as a Pascal string, the Finder type and
    creator at 65, the fork lengths at 83."""
    return at(128, (1, bytes([len(name)]) + name), (65, kind + creator), (83, be32(data_len) + be32(0)))


# The first 128 bytes of a FLIC file: size, type, frames, width, height,
# depth, flags and speed, then the first frame chunk.
def flic(kind, frames, width, height, flags, speed, first_chunk):
    head = le32(40000) + le16(kind) + le16(frames) + le16(width) + le16(height) + le16(8) + le16(flags)
    head += le32(speed) if kind == 0xaf12 else le16(speed)
    return pad(head, 128) + le32(16) + le16(first_chunk) + le16(0) + bytes(8)


SONY_VOICE = b"MS_VOICE" + b"\0\0\0\x50"

SAMPLES += [
    # disc navigation files
    Sample("av-bd-index.bdmv", b"INDX0100" + be32(0x78) + be32(0x94) + bytes(24) + be32(0x22) + bytes(32),
           "Blu-ray/AVCHD index (index.bdmv), version 0100"),
    Sample("av-bd-mobj.bdmv", b"MOBJ0100" + be32(0) + bytes(28) + be32(0x26) + bytes(4) + be16(1),
           "Blu-ray/AVCHD movie objects (MovieObject.bdmv), version 0100"),
    Sample("av-bd-playlist.mpls", b"MPLS0200" + be32(0x3a) + be32(0x9e) + be32(0) + bytes(20) + be32(14),
           "Blu-ray/AVCHD playlist (MPLS), version 0200"),
    Sample("av-bd-clip.clpi", b"HDMV0100" + be32(0xdc) + be32(0xf4) + be32(0x2ac) + be32(0x3e0) + be32(0) + bytes(12),
           "Blu-ray/AVCHD clip information (CLPI), version 0100"),
    Sample("av-avchd-thumb.tid", b"TIDX0100" + be32(0x40) + be32(0x80) + bytes(16),
           "AVCHD thumbnail index, version 0100"),
    Sample("av-bd-bdjo.bdjo", b"BDJO0200" + be32(0x28) + bytes(24) + be32(0x10),
           "Blu-ray BD-J object, version 0200"),
    Sample("av-dvd-vts.ifo", b"DVDVIDEO-VTS" + be32(0x3d0f) + bytes(12) + be32(0x1b) + be16(0x0011) + bytes(30),
           "DVD video title set information (IFO)"),
    Sample("av-dvd-vmg.bup", b"DVDVIDEO-VMG" + be32(0x22b) + bytes(12) + be32(0x1c) + be16(0x0011) + be16(1),
           "DVD video manager information (IFO)"),
    Sample("av-dvd-ats.ifo", b"DVDAUDIO-ATS" + be32(0x1200) + bytes(12) + be32(0x2) + be16(0x0012),
           "DVD audio title set information (IFO)"),
    Sample("av-dvd-amg.ifo", b"DVDAUDIO-AMG" + be32(0x300) + bytes(12) + be32(0x2) + be16(0x0012),
           "DVD audio manager information (IFO)"),
    Sample("av-dvd-vr.ifo", b"DVD_RTR_VMG0" + be32(0x80) + bytes(20),
           "DVD video recording manager information"),
    Sample("av-vcd-info.vcd", b"VIDEO_CD\x02\x00" + pad(b"HOLIDAY", 16) + be16(1) + be16(1) + bytes(13),
           "Video CD disc information (INFO.VCD), VCD 2.0"),
    Sample("av-svcd-info.svd", b"SUPERVCD\x01\x00" + pad(b"HOLIDAY", 16) + be16(1) + be16(1) + bytes(13),
           "Super Video CD disc information (INFO.SVD)"),
    Sample("av-vcd-entries.vcd", b"ENTRYVCD\x02\x00" + be16(3) + b"\x02\x00\x04\x00\x03\x01\x12\x57\x04\x02\x43\x21",
           "Video CD entry point table (ENTRIES), VCD 2.0, 3 entries"),
    # subtitles and captions
    Sample("av-ebu.stl", b"850STL25.01" + b"1" + b"00" + b"09" + pad(b"Evening News", 32, b" ") + pad(b"Part 1", 32, b" "),
           'EBU STL subtitles, 25 fps, "Evening News                    "'),
    Sample("av-ebu30.stl", b"437STL30.01" + b"0" + b"00" + b"09" + b" " * 64,
           "EBU STL subtitles, 30 fps"),
    Sample("av-captions.scc", b"Scenarist_SCC V1.0\r\n\r\n00:00:01:15\t9420 9420 94ae 94ae 9452 9452\r\n",
           "Scenarist closed captions (SCC)"),
    Sample("av-captions.mcc", b"File Format=MacCaption_MCC V1.0\r\n\r\n///////\r\n// Computer Generated\r\n",
           "MacCaption closed captions (MCC), version 1.0"),
    Sample("av-captions2.mcc", b"File Format=MacCaption_MCC V2.0\r\n\r\nUUID=7f3b\r\n",
           "MacCaption closed captions (MCC), version 2.0"),
    Sample("av-captions.cca", b"MacCaption_CCA V1.0\r\nVideo Standard=NTSC\r\n",
           "MacCaption closed caption project (CCA)"),
    Sample("av-vobsub.idx", b"# VobSub index file, v7 (do not modify this line!)\n#\nsize: 720x576\n",
           "VobSub subtitle index, version 7"),
    # music notation
    Sample("av-scorch.sco", b"\x0fCCSCORCH\x00" + be16(0) + be16(0x0e) + bytes(8), "Sibelius Scorch score"),
    Sample("av-finale1.mus", b"Finale\xaa 1.5\x00\x00" + bytes(20), "Finale notation file, version 1"),
    Sample("av-finale2.mus", b"Finale(TM) 2.0\x00\x00" + bytes(20), "Finale notation file, version 2"),
    Sample("av-finale3.mus", b"ENIGMA BINARY FILE\x00\x00" + be32(0x10003) + bytes(20),
           "Finale notation file (Enigma binary)"),
    Sample("av-finale.etf", b"ENIGMA TRANSPORTABLE FILE\r\n^fontname(1) Times\r\n",
           "Finale Enigma transportable file (ETF)"),
    Sample("av-finale.fpa", b"FINALE PERFORMANCE ASSESSMENT\x00" + bytes(16), "Finale performance assessment"),
    Sample("av-gp1.gtp", b"\x19FICHIER GUITARE PRO v1.04" + b"\x05Intro" + bytes(20), "Guitar Pro tablature, version 1.04"),
    # editors, recorders and samplers
    Sample("av-protools.ptf", b"\x030010111100101011\x00\x01" + bytes(12), "Pro Tools session, PTF format"),
    Sample("av-protools.ptx", b"\x030010111100101011\x00\x02\x00\x5a\x01\x00\x04" + bytes(12),
           "Pro Tools session, PTX format"),
    Sample("av-cooledit.ses", b"COOLNESS" + le32(0x88) + b"hdr " + le32(0x4c) + le32(44100) + bytes(16),
           "Cool Edit Pro session (SES)"),
    Sample("av-soundforge.sfk", b"SFPK" + le32(1) + le32(0x20) + le32(2) + le32(44100) + bytes(12),
           "Sony Sound Forge peak data (SFK)"),
    Sample("av-sony-trc.dvf", pad(SONY_VOICE + b"\x01\x02\0\0SONY CORPORATION", 60) + b"\x00\x35\x00\x01" + bytes(16),
           "Sony IC recorder audio (MSV/DVF), TRC"),
    Sample("av-sony-adpcm.msv", pad(SONY_VOICE + b"\x01\x00\0\0SONY CORPORATION", 60) + b"\x00\x09\x00\x01" + bytes(16),
           "Sony IC recorder audio (MSV/DVF), ADPCM"),
    Sample("av-sony-lpec.msv", pad(SONY_VOICE + b"\x01\x03\0\0SONY CORPORATION", 60) + b"\x00\x2a\x01" + bytes(16),
           "Sony IC recorder audio (MSV/DVF), LPEC"),
    Sample("av-olympus.dss", b"\x02dss" + b"\x01\x00\x00\x00" + b"\x00" * 4 + pad(b"ABCD", 16) + bytes(16),
           "Digital Speech Standard (DSS) dictation audio"),
    Sample("av-olympus.ds2", b"\x03ds2" + b"\x02\x00\x00\x00" + bytes(28), "DSS Pro (DS2) dictation audio"),
    Sample("av-zyxel.zvd", b"ZyXEL\x02" + bytes(4) + le16(1) + bytes(4), "ZyXEL voice modem audio"),
    Sample("av-covox.v8", b"\xff\x55\xff\xaa\xff\x55\xff\xaa" + b"\x00\x01" + bytes(6), "Covox ADPCM audio"),
    Sample("av-samplevision.smp",
           pad(b"SOUND SAMPLE DATA 2.1 Converted using Sox.", 81, b" ")[:80] + b" " + pad(b"\0Processed by SoX", 31, b" ")
           + le32(11025) + b"\x04\x01\x19\x0b",
           "SampleVision audio sample, version 2.1"),
    Sample("av-tx16w.txw", b"LM8953" + bytes(10) + b"\0\0\x7f\x7f\x7f\x7f\xc9\x01\xdc\x40\x06\x40\x00\x52\0\0",
           "Yamaha TX16W sampler wave, one-shot, 33 kHz"),
    Sample("av-soundtool.sndt", b"SOUND\x1a\0\0" + le32(11025) + le32(0) + le32(11025) + le16(22050) + le16(10)
           + le16(4) + pad(b"Processed by SoX", 30),
           "SoundTool audio sample, 22050 Hz"),
    Sample("av-hcom.hcom", mac_binary(b"A", b"FSSD", b"\0\0\0\0", 6656) + b"HCOM" + be32(0x2b11) + be32(0xc5cd9a49) + be32(1),
           "Macintosh sound file (MacBinary), HCOM compressed"),
    Sample("av-psion.prc", bytes.fromhex("370000106d0000107e000010cfac085514000000045200001034000000890000")
           + bytes.fromhex("10250000007e0000102a7265636f72642e617070a00f0000"),
           "Psion Record audio"),
    Sample("av-native.sox", b".SoX" + le32(28) + le32(11025) + le32(0) + bytes.fromhex("000000008088d540") + le32(1) + le32(0),
           "SoX native audio, little-endian, mono"),
    Sample("av-native-be.sox", b"XoS." + be32(28) + be32(0) + be32(11025), "SoX native audio, big-endian"),
    # trackers
    Sample("av-arctracker.musx", b"MUSX" + le32(0x2000) + b"TINF" + le32(4) + b"\x01\x02\x93\x19" + b"MVOX" + le32(4) + le32(4),
           "Archimedes Tracker module sound data"),
    Sample("av-aon4.aon", b"AON4artofnoise by Bastian Spiegel (twice/tss)\x00" + b"NAME" + be32(8) + b"Tune\0\0\0\0",
           "Art Of Noise module sound data, 4 channels"),
    Sample("av-aon8.aon", b"AON8artofnoise by Bastian Spiegel (twice/tss)\x00" + b"NAME" + be32(8) + b"Tune\0\0\0\0",
           "Art Of Noise module sound data, 8 channels"),
    Sample("av-asylum.amf", b"ASYLUM Music Format V1.0\0" + bytes(7) + b"\x06\x7d\x40\x20\x00" + bytes(16),
           "Asylum Music Format module sound data"),
    Sample("av-jamcracker.jam", b"BeEp" + be16(6) + pad(b"bass", 31) + b"\x01" + be32(0x1000) + bytes(4),
           "Jamcracker module sound data"),
    Sample("av-sadt.sa2", b"SAdT\x09" + bytes(16), "Surprise! AdLib Tracker 2 module, version 9"),
    Sample("av-dsmi.amf", b"AMF\x0e" + pad(b"Song", 32) + b"\x1f\x40\x10" + bytes(8),
           "DSMI Advanced Module Format (AMF), version 1.4"),
    # video
    Sample("av-anim.fli", flic(0xaf11, 40, 320, 200, 0, 5, 0xf1fa), "Autodesk Animator FLI animation, 40 frames, 320 x 200"),
    Sample("av-anim.flc", flic(0xaf12, 90, 640, 480, 3, 70, 0xf1fa),
           "Autodesk Animator Pro FLC animation, 90 frames, 640 x 480, 8-bit"),
    Sample("av-dpaint.anm", b"LPF " + le16(256) + le16(1) + le32(10) + le16(256) + le16(1280) + b"ANIM" + le16(320)
           + le16(200) + bytes([0, 0, 1, 1, 0, 1, 0, 0]) + bytes(32) + le32(10) + le16(15),
           "Deluxe Paint animation (LPF), 320 x 200"),
    Sample("av-siff-video.vb", b"SIFF" + be32(0x4000) + b"VBV1" + b"VBHD" + be32(32) + be16(1) + le16(256) + le16(192),
           "Beam Software SIFF video"),
    Sample("av-siff-sound.son", b"SIFF" + be32(0x4000) + b"SOUN" + b"SHDR" + be32(8) + le32(0) + le16(22050) + le16(16),
           "Beam Software SIFF audio"),
    Sample("av-ea.asf", b"SCHl" + le32(0x28) + b"PT\0\0" + b"\x06\x01\x65\x80\x82\x04\x00\x00" + bytes(8),
           "Electronic Arts audio (SCHl), with patch header"),
    Sample("av-sgi3.mv", b"MOVI\0\0\0\x03" + be32(0x40) + be32(0x200) + bytes(16), "SGI movie, version 3"),
    Sample("av-sgi2.mv", b"MOVI\x02" + b"\0\0\0" + b"audio" + bytes(11), "SGI movie, version 2"),
    Sample("av-vivo.viv", b"\x10\x45\x00\r\nVersion:Vivo/1.00\r\nTitle:Clip\r\n", "Vivo video, version 1.00"),
    Sample("av-phantom.cine", b"CI" + le16(44) + le16(0) + le16(1) + le32(0) + le32(100) + le32(0) + le32(100)
           + le32(44) + le32(84) + le32(1400) + bytes(8),
           "Phantom CINE video, uncompressed, version 1"),
    Sample("av-cri.aix", b"AIXF" + be32(0x17f8) + b"\x01\x00\x00\x14\x00\x00\x08\x00" + be32(0x800) + be32(0x7d3a) + bytes(16),
           "CRI AIX audio"),
    # playlists and links
    Sample("av-iriver.pla", be32(3) + pad(b"iriver UMS PLA", 508) + be16(0x0c) + "\\Music\\a.mp3".encode("utf-16-be"),
           "iRiver playlist, 3 entries"),
    Sample("av-link.qtl", b"RTSPtext\rrtsp://media.example.com/movie.mov\r", "QuickTime media link"),
    Sample("av-list.m4u", b"#EXTM4U\n#EXTINF:120,Clip\nhttp://example.com/clip.mp4\n", "M4U video playlist text"),
    Sample("av-station.nsc", b"[Address]\r\nName=Radio\r\n[Formats]\r\n", "Windows Media station file (NSC)"),
    Sample("av-emusic.emp", b"nF7YLao2GmJv1e0a2kA+Qm3lxT", "eMusic download package"),
    Sample("av-audible.aa", be32(0x4f3c00) + be32(0x57907536) + be32(1) + be32(0) + bytes(16), "Audible audiobook (AA)"),
    Sample("av-album.cue", b'FILE "album.wav" WAVE\r\n  TRACK 01 AUDIO\r\n    INDEX 01 00:00:00\r\n', "CUE sheet text"),
    Sample("av-performer.cue", b'PERFORMER "Band"\r\nTITLE "Album"\r\nFILE "album.flac" WAVE\r\n', "CUE sheet text"),
    Sample("av-speex-header", b"Speex   " + pad(b"speex-1.2", 20) + le32(1) + le32(80) + le32(16000) + le32(1) + le32(4)
           + le32(1) + le32(-1) + le32(320) + le32(0) + le32(1) + le32(0) + le32(0),
           "Speex audio header speex-1.2, 16000 Hz"),
    # RIFF kinds
    Sample("av-track03.cda", b"RIFF" + le32(36) + b"CDDA" + b"fmt " + le32(24) + le16(1) + le16(3) + le32(0x5a1c3e02)
           + le32(18042) + le32(20730) + bytes.fromhex("2f0004001c0011"),
           "RIFF (little-endian) data, CD audio track (CDA), track 3"),
    Sample("av-directmusic.sgt", riff(b"DMSG", chunk(b"segh", le32(0) + le32(0) + bytes(16)), chunk(b"guid", bytes(16))),
           "RIFF (little-endian) data, DirectMusic segment"),
    Sample("av-directmusic.sty", riff(b"DMST", chunk(b"guid", bytes(16)), chunk(b"styh", le16(4) + le16(1) + bytes(4))),
           "RIFF (little-endian) data, DirectMusic style"),
    Sample("av-dsik.dsm", riff(b"DSMF", chunk(b"SONG", pad(b"Tune", 28) + le16(1) + bytes(10))),
           "RIFF (little-endian) data, DSIK module (DSM)"),
    Sample("av-niff.nif", be_riff(b"NIFF", b"LIST" + be32(20) + b"setp" + b"nsch" + be32(4) + be16(0x0100) + be16(0)),
           "RIFF (big-endian) data, NIFF music notation"),
    Sample("av-director.dir", be_riff(b"MV93", b"imap" + be32(0x18) + be32(1) + be32(0x2c) + be32(0x4c0) + bytes(12)),
           "Macromedia Director movie (big-endian)"),
    Sample("av-director-le.dxr", b"XFIR" + le32(0x3000) + b"39VMpami" + le32(0x18) + le32(1) + le32(0x2c) + bytes(12),
           "Macromedia Director movie (little-endian)"),
    Sample("av-shockwave.dcr", be_riff(b"FGDM", b"Fver" + be32(4) + be32(0x4c7)), "Macromedia Shockwave movie (big-endian)"),
    # Sun and DEC audio
    Sample("av-audacity.au", b"dns." + le32(0x1a4) + le32(1024) + le32(6) + le32(44100) + le32(1) + b"AudacityBlockFile112"
           + bytes(12), "Audacity block file (Sun/NeXT audio)"),
    Sample("av-au-g721.au", b".snd" + be32(24) + be32(4000) + be32(23) + be32(8000) + be32(1),
           "Sun/NeXT audio data: compressed (4-bit G.721 ADPCM), mono, 8000 Hz"),
    Sample("av-dec-be.sd", b"\0ds." + be32(24) + be32(1000) + be32(1) + be32(8000) + be32(1),
           "DEC SRC audio data, big-endian: 8-bit ISDN mu-law, mono, 8000 Hz"),
    Sample("av-dec-be-adpcm.sd", b"\0ds." + be32(24) + be32(1000) + be32(23) + be32(8000) + be32(1),
           "DEC SRC audio data, big-endian: compressed (4-bit G.721 ADPCM), mono, 8000 Hz"),
]

# Sibelius scores of each file format number (at 10, or at 12 in the oldest).
SAMPLES += [
    Sample("av-sibelius-%s.sib" % name, b"\x0fSIBELIUS\x00" + fields + bytes(12), "Sibelius score, file format %d" % number)
    for name, fields, number in [
        ("12", be16(0) + be16(0x0e), 14), ("2", be16(0x08), 8), ("3", be16(0x0a), 10), ("4", be16(0x1b), 27),
        ("5", be16(0x2d), 45), ("6", be16(0x36), 54), ("7", be16(0x39), 57), ("75", be16(0x3d), 61),
        ("81", be16(0x3e), 62), ("86", be16(0x3f) + be16(0x05), 63), ("2020", be16(0x3f) + be16(0x0b), 63),
        ("2020-3", be16(0x40), 64), ("2022-7", be16(0x41), 65), ("2022-12", be16(0x42), 66),
        ("2023", be16(0x43), 67), ("2024", be16(0x44), 68)]
]

SAMPLES += [
    Sample("av-directmusic.bnd", riff(b"DMBD", chunk(b"guid", bytes(16)), chunk(b"vers", le32(0x10000) + le32(0))),
           "RIFF (little-endian) data, DirectMusic band"),
    Sample("av-directmusic.dmc", riff(b"DMCN", chunk(b"guid", bytes(16)), chunk(b"conh", bytes(8))),
           "RIFF (little-endian) data, DirectMusic container"),
    Sample("av-shockwave-le.dcr", b"XFIR" + le32(0x3000) + b"MDGF" + b"revF" + le32(4) + le32(0x4c7),
           "Macromedia Shockwave movie (little-endian)"),
    Sample("av-ebu24.stl", b"850STL24.01" + b"0" + b"00" + b"0F" + b" " * 64, "EBU STL subtitles, 24 fps"),
    Sample("av-finale-lower.etf", b"ENIGMA transportable file\r\n^fontname(1) Times\r\n",
           "Finale Enigma transportable file (ETF)"),
    Sample("av-sgi1.mv", b"MOVI\x01" + b"\0\0\0" + bytes(16), "SGI movie, version 1"),
    Sample("av-link-lower.qtl", b"rtsptext\rrtsp://media.example.com/movie.mov\r", "QuickTime media link"),
    Sample("av-link-smil.qtl", b"SMILtext\r<smil><body></body></smil>\r", "QuickTime media link"),
    Sample("av-genre.cue", b'REM GENRE Jazz\r\nREM DATE 1959\r\nFILE "album.wav" WAVE\r\n', "CUE sheet text"),
] + [
    Sample("av-dsmi-1%d.amf" % minor, b"AMF" + bytes([10 + minor]) + pad(b"Song", 32) + b"\x1f\x40\x10" + bytes(8),
           "DSMI Advanced Module Format (AMF), version 1.%d" % minor)
    for minor in range(4)
]

# Headers written by ffmpeg's muxers (the first bytes of each file).
FFMPEG = {name: bytes.fromhex(data) for name, data in [
    ("adx", "80000020031204010000562200002b4001f403000000000000000000000028632943524900490732423332322211010f"),
    ("alp", "414c502008000000414450434d00000107777777211010889aabbcbcbcbcabbb"),
    ("apm", "002001002256000044ac0000000404005000000076733132ec15000088150000ffffffff000000000000000000000000"),
    ("argo_asf", "4153460002000100010000001800000061000000000000005901000020000000000000002256ffff"),
    ("ast", "5354524d000056e200010010000100000000562200002b110000000000002b1100001000000000007f00000000000000"),
    ("codec2", "c0dec200080000c02d631b5cec2378c0"),
    ("wsaud", "2256b815000020560000026300040010afde0000707777770200808099aacabb"),
    ("gxf", "0000000001bc0000011800000000e1e2e0ff003740174558543a2f5044522f64"),
    ("film", "46494c4d000000e0312e30390000000046445343000000206376696400000090000000b0180000000000000000000000"),
    ("smjpeg", "000a534d4a50454700000000000001905f54585400000017656e636f64657220"),
    ("dnxhd", "00000280010180a00000000000000000000000000000000004380780000438000038880000000000000004e580000000"),
    ("prores", "00002e4a6963706600940000666d706700b00090820002020220000304040505"),
    ("prores-mov", "000000146674797071742020000002007174202000000008776964650001d01e6d64617400002e4a6963706600940000"),
]}

SAMPLES += [
    Sample("av-ffmpeg.adx", FFMPEG["adx"], "CRI ADX audio, mono, 22050 Hz"),
    Sample("av-ffmpeg.alp", FFMPEG["alp"], "High Voltage ALP audio, ADPCM"),
    Sample("av-ffmpeg.apm", FFMPEG["apm"], "Ubisoft APM audio, mono, 22050 Hz"),
    Sample("av-ffmpeg-argo.asf", FFMPEG["argo_asf"], "Argonaut ASF audio, version 2.1"),
    Sample("av-ffmpeg.ast", FFMPEG["ast"], "Nintendo AST audio, PCM, mono"),
    Sample("av-ffmpeg.c2", FFMPEG["codec2"], "Codec 2 speech audio, version 0.8, 3200 bps"),
    Sample("av-ffmpeg.aud", FFMPEG["wsaud"], "Westwood Studios AUD audio, 22050 Hz, IMA ADPCM"),
    Sample("av-ffmpeg.gxf", FFMPEG["gxf"], "General eXchange Format (GXF) video"),
    Sample("av-ffmpeg.cpk", FFMPEG["film"], "Sega FILM video, version 1.09"),
    Sample("av-ffmpeg.mjpg", FFMPEG["smjpeg"], "SMJPEG video, version 0"),
    Sample("av-ffmpeg.dnxhd", FFMPEG["dnxhd"], "Avid DNxHD video frame, 1920 x 1080"),
    Sample("av-ffmpeg.prores", FFMPEG["prores"], "Apple ProRes video frame, encoder fmpg"),
    Sample("av-ffmpeg-prores.mov", FFMPEG["prores-mov"], "ISO Media, Apple QuickTime movie, ProRes video"),
    Sample("av-prores-free.mov", be32(8) + b"free" + be32(0x2e52) + b"mdat" + FFMPEG["prores"][:24],
           "Apple QuickTime movie, ProRes video"),
    Sample("av-prores-wide.mov", be32(8) + b"wide" + be32(0x2e52) + b"mdat" + FFMPEG["prores"][:24],
           "Apple QuickTime movie, ProRes video"),
    Sample("av-ffmpeg.ffmeta", b";FFMETADATA1\nencoder=Lavf59.27.100\n", "FFmpeg metadata text"),
    # professional and game video
    Sample("av-leitch.lxf", b"LEITCH\0\0" + le32(0) + le32(72) + bytes(16), "Leitch LXF video"),
    Sample("av-acorn.rpl", b"ARMovie\nClip\n(c) 1995\nAuthor\n3 Moving Lines\n", "Acorn Replay movie (ARMovie)"),
    Sample("av-smush.san", b"ANIM" + be32(0x4000) + b"AHDR" + be32(0x306) + le16(2) + le16(120) + bytes(16),
           "LucasArts SMUSH animation (SAN)"),
    Sample("av-imuse.imx", b"iMUS" + be32(0x2000) + b"MAP " + be32(0x60) + b"FRMT" + be32(20),
           "LucasArts iMUSE audio"),
    Sample("av-scummvm.dxa", b"DEXA" + b"\x01" + be16(300) + be32(66) + be16(320) + be16(200), "DXA video"),
    Sample("av-ea.vp6", b"MVhd" + le32(32) + b"vp60" + le16(640) + le16(480) + le32(300) + le32(0x4000) + le32(1) + le32(15),
           "Electronic Arts video (MVhd), VP6"),
    Sample("av-cryo.apc", b"CRYO_APC1.20" + le32(22050 * 4) + le32(22050) + le32(0) + le32(0) + le32(1),
           "Cryo APC audio, version 1.20"),
    Sample("av-funcom.iss", b"IMA_ADPCM_Sound 1 22050 1 16 \0" + bytes(8), "Funcom ISS audio"),
    Sample("av-interplay.acm", b"\x97\x28\x03\x01" + le32(44100) + le16(2) + le16(22050) + le16(0x2a), 
           "Interplay ACM audio, 2 channels, 22050 Hz"),
    Sample("av-sierra.sol", le16(0x0c0d) + b"SOL\0" + le16(22050) + b"\x10" + le32(0x8000), "Sierra SOL audio, 22050 Hz"),
    Sample("av-maxis.xa", b"XAI\0" + le32(0x10000) + le16(1) + le16(1) + le32(22050) + le32(44100) + le16(2) + le16(16),
           "Maxis XA audio"),
    Sample("av-maxis-j.xa", b"XAJ\0" + le32(0x10000) + le16(1) + le16(2) + le32(44100), "Maxis XA audio"),
    Sample("av-adx-stereo.adx", b"\x80\x00\x00\x1c\x03\x12\x04\x02" + be32(44100) + be32(441000) + b"\x01\xf4\x03\x00"
           + bytes(10) + b"(c)CRI", "CRI ADX audio, stereo, 44100 Hz"),
    Sample("av-adx-exp-mono.adx", b"\x80\x00\x00\x1c\x04\x12\x04\x01" + be32(32000) + be32(32000) + b"\x01\xf4\x04\x00"
           + bytes(10) + b"(c)CRI", "CRI ADX audio, mono, exponential scale, 32000 Hz"),
    Sample("av-adx-exp-stereo.adx", b"\x80\x00\x00\x1c\x04\x12\x04\x02" + be32(48000) + be32(48000) + b"\x01\xf4\x04\x00"
           + bytes(10) + b"(c)CRI", "CRI ADX audio, stereo, exponential scale, 48000 Hz"),
    Sample("av-cri.usm", b"CRID" + be32(0x400) + b"\x00\x18\x00\x00" + bytes(12) + b"@UTF" + be32(0x3e0),
           "CRI USM video"),
    Sample("av-cri.awb", b"AFS2\x01\x04\x02\x00" + le32(3) + le32(0x20), "CRI AFS2 wave bank"),
    Sample("av-psp.pmf", b"PSMF0015" + be32(0x800) + be32(0x1b000) + bytes(16), "Sony PSP movie (PSMF), version 0015"),
    Sample("av-ps2.ads", b"SShd\x18\0\0\0" + le32(0x10) + le32(48000) + le32(2) + le32(0x400) + le32(0) + le32(0) + b"SSbd",
           "Sony PS2 ADS audio, 48000 Hz, 2 channels"),
    Sample("av-squareenix.scd", b"SEDBSSCF" + le32(3) + le32(0) + le16(0x30) + bytes(14), "Square Enix SCD audio"),
    Sample("av-namco.nus3bank", b"NUS3" + le32(0x10000) + b"BANKTOC " + le32(0x3c) + le32(7), "Namco NUS3 sound bank"),
    Sample("av-wwise.bnk", b"BKHD" + le32(0x18) + le32(0x71) + le32(0x4b1c0b2c) + bytes(16), "Wwise sound bank, version 113"),
    Sample("av-xact.xwb", b"WBND" + le32(46) + le32(44) + bytes(20), "XACT wave bank, version 46"),
    Sample("av-xact360.xwb", b"DNBW" + be32(46) + be32(44) + bytes(20), "XACT wave bank, big-endian"),
    Sample("av-xact.xsb", b"SDBK" + le16(46) + le16(43) + bytes(20), "XACT sound bank"),
    Sample("av-xact360.xsb", b"KBDS" + be16(46) + be16(43) + bytes(20), "XACT sound bank, big-endian"),
    Sample("av-xact.xgs", b"XGSF" + le16(46) + le16(42) + bytes(20), "XACT global settings"),
    Sample("av-xact360.xgs", b"FSGX" + be16(46) + be16(42) + bytes(20), "XACT global settings, big-endian"),
    Sample("av-fmod.fev", b"FEV1" + le32(0x00400000) + bytes(20), "FMOD event data (FEV)"),
    Sample("av-fmod.bank", riff(b"FEV ", chunk(b"FMT ", le32(0x84) + le32(0x2c))), "RIFF (little-endian) data, FMOD Studio bank"),
    Sample("av-fsb3.fsb", b"FSB3" + le32(12) + le32(0x600) + le32(0x12000) + le32(0x30001) + le32(0), "FMOD sample bank (FSB3), 12 samples"),
    Sample("av-fsb4.fsb", b"FSB4" + le32(3) + le32(0x150) + le32(0x9000) + le32(0x40000) + le32(0), "FMOD sample bank (FSB4), 3 samples"),
    Sample("av-midistream.mds", riff(b"MIDS", chunk(b"fmt ", le32(96) + le32(0) + le32(0))), "RIFF (little-endian) data, MIDI stream"),
    Sample("av-akai.akp", riff(b"APRG", chunk(b"prg ", b"\x01\x00\x00\x01\x00\x00")), "RIFF (little-endian) data, Akai sampler program"),
]

SAMPLES += [
    # Nintendo sound formats: tag, byte order mark, version, file size, header size, sections
    Sample("av-nds.sseq", b"SSEQ\xff\xfe\x00\x01" + le32(0x2000) + le16(16) + le16(1) + b"DATA", "Nintendo DS sound sequence (SSEQ)"),
    Sample("av-nds.sbnk", b"SBNK\xff\xfe\x00\x01" + le32(0x800) + le16(16) + le16(1) + b"DATA", "Nintendo DS sound bank (SBNK)"),
    Sample("av-nds.swar", b"SWAR\xff\xfe\x00\x01" + le32(0x9000) + le16(16) + le16(1) + b"DATA", "Nintendo DS wave archive (SWAR)"),
    Sample("av-nds.swav", b"SWAV\xff\xfe\x00\x01" + le32(0x900) + le16(16) + le16(1) + b"DATA", "Nintendo DS wave (SWAV)"),
    Sample("av-nds.strm", b"STRM\xff\xfe\x00\x01" + le32(0x9000) + le16(16) + le16(2) + b"HEAD", "Nintendo DS audio stream (STRM)"),
    Sample("av-nds.ssar", b"SSAR\xff\xfe\x00\x01" + le32(0x900) + le16(16) + le16(1) + b"DATA", "Nintendo DS sequence archive (SSAR)"),
    Sample("av-wii.brsar", b"RSAR\xfe\xff\x01\x04" + be32(0x80000) + be16(64) + be16(3) + b"SYMB", "Nintendo Wii sound archive (BRSAR)"),
    Sample("av-wii.brseq", b"RSEQ\xfe\xff\x01\x00" + be32(0x800) + be16(32) + be16(2) + b"DATA", "Nintendo Wii sound sequence (BRSEQ)"),
    Sample("av-wii.brbnk", b"RBNK\xfe\xff\x01\x01" + be32(0x800) + be16(32) + be16(2) + b"DATA", "Nintendo Wii sound bank (BRBNK)"),
    Sample("av-wii.brwar", b"RWAR\xfe\xff\x01\x00" + be32(0x8000) + be16(32) + be16(2) + b"TABL", "Nintendo Wii wave archive (BRWAR)"),
    Sample("av-wii.brwsd", b"RWSD\xfe\xff\x01\x03" + be32(0x800) + be16(32) + be16(2) + b"DATA", "Nintendo Wii sound data (BRWSD)"),
    Sample("av-3ds.bcsar", b"CSAR\xff\xfe\x40\x00" + le32(0x02020000) + le32(0x80000) + le32(3), "Nintendo 3DS sound archive (BCSAR)"),
    Sample("av-3ds.bcseq", b"CSEQ\xff\xfe\x40\x00" + le32(0x01010000) + le32(0x800) + le32(2), "Nintendo 3DS sound sequence (BCSEQ)"),
    Sample("av-3ds.bcbnk", b"CBNK\xff\xfe\x20\x00" + le32(0x01000000) + le32(0x800) + le32(1), "Nintendo 3DS sound bank (BCBNK)"),
    Sample("av-3ds.bcwar", b"CWAR\xff\xfe\x40\x00" + le32(0x01000000) + le32(0x8000) + le32(2), "Nintendo 3DS wave archive (BCWAR)"),
    Sample("av-wiiu.bfsar", b"FSAR\xfe\xff\x00\x40" + be32(0x00020400) + be32(0x80000) + be32(3), "Nintendo Wii U sound archive (BFSAR)"),
    Sample("av-switch.bfsar", b"FSAR\xff\xfe\x40\x00" + le32(0x00020400) + le32(0x80000) + le32(3), "Nintendo Switch sound archive (BFSAR)"),
    # DOS sound cards and trackers
    Sample("av-creative.cmf", b"CTMF\x01\x01" + le16(40) + le16(0x200) + le16(120) + le16(0x1e) + bytes(12),
           "Creative Music File (CMF), version 1.1"),
    Sample("av-creative10.cmf", b"CTMF\x00\x01" + le16(40) + le16(0x200) + le16(120) + le16(0x1e) + bytes(12),
           "Creative Music File (CMF), version 1.0"),
    Sample("av-piano.sbi", b"SBI\x1a" + pad(b"Piano", 32) + bytes.fromhex("0101 4f00 f1f2 5374 0000 08") + bytes(5),
           'Sound Blaster instrument (SBI), "Piano"'),
    Sample("av-bank.ibk", b"IBK\x1a" + bytes.fromhex("0101 4f00 f1f2 5374 0000 08") + bytes(32), "Sound Blaster instrument bank (IBK)"),
    Sample("av-adlib.rol", le16(0) + le16(4) + pad(b"\\roll\\default", 40) + le16(4) + le16(12) + bytes(16),
           "AdLib Visual Composer song (ROL)"),
    Sample("av-adlib.bnk", b"\x01\x00ADLIB-" + le16(2) + le16(2) + le32(28) + le32(52) + bytes(8), "AdLib instrument bank (BNK)"),
    Sample("av-reality.rad", b"RAD by REALiTY!!\x10\x06" + bytes(16), "Reality AdLib Tracker module (RAD), version 1.0"),
    Sample("av-dosbox.dro", b"DBRAWOPL" + le16(2) + le16(0) + le32(1000) + le32(20000) + bytes(8), "DOSBox raw OPL capture (DRO)"),
    Sample("av-adlibtracker.a2m", b"_A2module_" + le32(0x1234abcd) + b"\x0b\x01" + bytes(12), "AdLib Tracker II module (A2M)"),
    Sample("av-adlibtracker.a2t", b"_A2tiny_module_" + le32(0x1234abcd) + b"\x0b\x01" + bytes(12), "AdLib Tracker II tiny module (A2T)"),
    Sample("av-edlib.d00", b"JCH\x26\x02\x66" + b"\x00\x00\x01" + pad(b"Tune", 32) + bytes(8), "EdLib module (D00)"),
    Sample("av-boomtracker.cff", b"<CUD-FM-File>\x1a\xde\xe0" + le16(0x4000) + b"\x01" + bytes(8), "BoomTracker module (CFF)"),
    Sample("av-defy.dtm", b"DeFy DTM " + b"\x01" + pad(b"Tune", 20) + bytes(8), "DeFy AdLib Tracker module (DTM)"),
    Sample("av-hmi.hmp", b"HMIMIDIP013195\0\0" + bytes(16) + le32(0x2000), "HMI MIDI song (HMP)"),
    Sample("av-hmi.hmi", b"HMI-MIDISONG061595" + bytes(14), "HMI MIDI song (HMI)"),
    Sample("av-digitrakker.mdl", b"DMDL\x11" + b"IN" + le32(0x40) + pad(b"Title", 32), "DigiTrakker module sound data (MDL)"),
    Sample("av-madtracker.mt2", b"MT20" + le32(0) + le16(0x250) + pad(b"MadTracker 2.6", 32), "MadTracker 2 module sound data (MT2)"),
    Sample("av-gdm.gdm", b"GDM\xfe" + pad(b"Song title", 32) + pad(b"Author", 32) + b"\r\n\x1aGMFS", 
           'General DigiMusic module sound data (GDM), title: "Song title"'),
    Sample("av-realtracker.rtm", b"RTMM Song" + bytes(33) + b"\x1a" + pad(b"Real Tracker", 20), "Real Tracker module sound data (RTM)"),
    Sample("av-liquid.liq", b"Liquid Module: " + pad(b"Tune", 30) + b"\x1a", "Liquid Tracker module sound data (LIQ)"),
    Sample("av-stmik.stx", at(96, (0, b"Song"), (20, b"!Scream!"), (60, b"SCRM")),
           "Scream Tracker Music Interface Kit module (STX)"),
    Sample("av-st3.s3i", at(96, (0, b"\x01SNARE.SMP"), (48, b"Snare drum"), (76, b"SCRS")),
           'Scream Tracker 3 sample (S3I), "Snare drum"'),
    # Amiga editors
    Sample("av-fc13.fc", b"SMOD" + be32(0x100) + be32(0x200) + be32(0x80), "Future Composer 1.3 module sound data"),
    Sample("av-fc14.fc", b"FC14" + be32(0x100) + be32(0x200) + be32(0x80), "Future Composer 1.4 module sound data"),
    Sample("av-soundmon.bp3", pad(b"tune", 26) + b"BPSM" + b"\x0f" + be16(12), "SoundMon module sound data"),
    Sample("av-tfmx.mdat", b"TFMX-SONG " + bytes(6) + pad(b"(c) 1990 by Chris", 40), "TFMX module sound data"),
    Sample("av-player61.p61", b"P61A" + be16(0x300) + b"\x1f\x08" + bytes(8), "The Player 6.1 module sound data"),
    Sample("av-mugician.dmu", b" MUGICIAN/SOFTEYES 1990 " + be16(1) + be16(4) + bytes(8), "Digital Mugician module sound data"),
    Sample("av-mugician2.dmu", b" MUGICIAN2/SOFTEYES 1990" + be16(1) + be16(4) + bytes(8), "Digital Mugician 2 module sound data"),
    Sample("av-sonic.sa", b"SOARV1.0STBL" + be32(1) + bytes(8), "Sonic Arranger module sound data"),
    Sample("av-symphonie.symmod", b"SymM\0\0\0\x01" + be32(-1) + be32(8) + bytes(8), "Symphonie module sound data"),
    Sample("av-hippel.hipc", b"COSO\0\0\0\x20" + be32(0x120) + be32(0x300), "Hippel-COSO module sound data"),
    Sample("av-chiptracker.kris", at(1024, (0, b"tune"), (952, b"KRIS")), "ChipTracker module sound data"),
    Sample("av-icetracker.mod", at(1536, (0, b"tune"), (1464, b"IT10")), "Ice Tracker module sound data"),
    Sample("av-st26.mod", at(1536, (0, b"tune"), (1464, b"MTN\0")), "SoundTracker 2.6 module sound data"),
    Sample("av-deltamusic2.dm2", at(3100, (3014, b".FNL")), "Delta Music 2 module sound data"),
] + [
    Sample("av-mod-%s" % tag.decode().lower(), mod(tag), desc)
    for tag, desc in [
        (b"CD81", "Octalyzer module sound data, 8 channels"), (b"OKTA", "Octalyzer module sound data, 8 channels"),
        (b"FA04", "Digital Tracker module sound data, 4 channels"), (b"FA06", "Digital Tracker module sound data, 6 channels"),
        (b"FA08", "Digital Tracker module sound data, 8 channels"), (b"TDZ1", "TakeTracker module sound data, 1 channel"),
        (b"TDZ2", "TakeTracker module sound data, 2 channels"), (b"TDZ3", "TakeTracker module sound data, 3 channels"),
        (b"10CH", "FastTracker module sound data, 10 channels"), (b"12CH", "FastTracker module sound data, 12 channels"),
        (b"16CH", "FastTracker module sound data, 16 channels"), (b"32CH", "FastTracker module sound data, 32 channels"),
        (b"16CN", "TakeTracker module sound data, 16 channels"), (b"32CN", "TakeTracker module sound data, 32 channels")]
] + [
    # chip music
    Sample("av-atari.sndh", b"\x60\x00\x00\x0e\x60\x00\x00\x5c\x60\x00\x00\x66SNDHTITLTune\0", "Atari ST SNDH music"),
    Sample("av-ym2.ym", b"YM2!" + bytes.fromhex("0e0040c0fe00") + bytes(10), "YM2 chiptune music"),
    Sample("av-ym3.ym", b"YM3!" + bytes.fromhex("0e0040c0fe00") + bytes(10), "YM3 chiptune music"),
    Sample("av-ym3b.ym", b"YM3b" + bytes.fromhex("0e0040c0fe00") + bytes(10), "YM3 chiptune music, with loop"),
    Sample("av-ym4.ym", b"YM4!LeOnArD!" + be32(1000) + be32(0) + bytes(8), "YM4 chiptune music"),
    Sample("av-sc68.sc68", b"SC68 Music-file / (c) (BeN)jAmIn PoLlEt\0" + b"SC68" + le32(0x400), "SC68 Atari ST music"),
    Sample("av-msx.kss", b"KSCC" + le16(0x8000) + le16(0x2000) + le16(0x8000) + le16(0x8003) + bytes(4), "MSX KSS music"),
    Sample("av-msx-ext.kss", b"KSSX" + le16(0x8000) + le16(0x2000) + le16(0x8000) + le16(0x8003) + bytes(4), "MSX KSS music, extended"),
    Sample("av-pce.hes", b"HESM\x00\x00\xff\xf8\x00\x01\x02\x03\x04\x05\x06\x07DATA", "PC Engine HES music"),
    Sample("av-genesis.gym", b"GYMX" + pad(b"Green Hill Zone", 32) + bytes(16), "Sega Mega Drive GYM music"),
    Sample("av-pc98.s98", b"S983" + le32(10) + le32(1000) + le32(0) + le32(0x80) + le32(0x100), "PC-98 S98 music, version 3"),
    Sample("av-pc98-1.s98", b"S981" + le32(10) + le32(1000) + le32(0) + le32(0x40) + le32(0x80), "PC-98 S98 music, version 1"),
    Sample("av-pc98-2.s98", b"S982" + le32(10) + le32(1000) + le32(0) + le32(0x40) + le32(0x80), "PC-98 S98 music, version 2"),
    Sample("av-ay.psg", b"PSG\x1a\x0a" + bytes(11) + b"\xff\x00\x10", "AY/YM register dump (PSG)"),
    Sample("av-zx.pt3", b"ProTracker 3.6 compilation of Tune by Author\x02\x13\x11", "ZX Spectrum ProTracker 3 module"),
    Sample("av-zx-vt2.pt3", b"Vortex Tracker II 1.0 module: Tune by Author", "ZX Spectrum Vortex Tracker II module"),
    Sample("av-atari8.rmt", b"\xff\xff\x00\x40\x80\x45RMT4\x40\x06\x02\x01", "Raster Music Tracker module (Atari), 4 channels"),
    Sample("av-atari8-8.rmt", b"\xff\xff\x00\x40\x80\x45RMT8\x40\x06\x02\x01", "Raster Music Tracker module (Atari), 8 channels"),
    # editors and notation programs
    Sample("av-flstudio.flp", b"FLhd\x06\0\0\0" + le16(0) + le16(8) + le16(96) + b"FLdt" + le32(0x4000),
           "FL Studio project (FLP), format 0, 8 channels"),
    Sample("av-cakewalk.wrk", b"CAKEWALK\x1a\x00\x02" + bytes(16), "Cakewalk work file (WRK)"),
    Sample("av-gp6.gpx", b"BCFZ" + le32(0x2a000) + b"\x12\x34", "Guitar Pro 6 tablature (compressed)"),
    Sample("av-gp6-raw.gpx", b"BCFS" + bytes(0x20), "Guitar Pro 6 tablature"),
    Sample("av-powertab.ptb", b"ptab" + le16(4) + le16(0) + b"\x05Title", "Power Tab tablature, version 4"),
    Sample("av-tuxguitar.tg", b"\x1aTuxGuitar File Format - 1.2" + b"\x00\x05Title", "TuxGuitar tablature, version 1.2"),
    Sample("av-noteworthy.nwc", b"[NoteWorthy ArtWare]\0\0\0[NoteWorthy Composer]\0\x01\x02\x02\0", "NoteWorthy Composer score"),
    Sample("av-praat.TextGrid", b'File type = "ooTextFile"\nObject class = "TextGrid"\n', "Praat object text"),
    Sample("av-praat.Sound", b"ooBinaryFile\x05Sound" + bytes(16), "Praat object data"),
    Sample("av-ring.imy", b"BEGIN:IMELODY\r\nVERSION:1.2\r\nFORMAT:CLASS1.0\r\nMELODY:c2d2e2\r\nEND:IMELODY\r\n", "iMelody ringtone text"),
    Sample("av-winamp.eqf", b"Winamp EQ library file v1.1\x1a!--" + pad(b"Rock", 257), "Winamp equalizer presets (EQF)"),
    Sample("av-winamp.avs", b"Nullsoft AVS Preset 0.2\x1a\x00" + bytes(16), "Winamp AVS visualizer preset"),
    Sample("av-milkdrop.milk", b"[preset00]\r\nfRating=3.000000\r\nfGammaAdj=2.000000\r\n", "MilkDrop visualizer preset text"),
    Sample("av-itunes.itl", b"hdfm" + be32(0x90) + be32(0x1e34c) + be32(0x20000) + b"\x0610.4.1" + bytes(8), "iTunes library (ITL)"),
    Sample("av-alcohol.mds", b"MEDIA DESCRIPTOR\x01\x03" + le16(0) + le16(1) + bytes(10), "Alcohol media descriptor (MDS), version 1.3"),
    Sample("av-mpeg4.als", b"ALS\0" + be32(44100) + be32(0x100000) + be16(1) + b"\x1f\x10" + bytes(8), "MPEG-4 ALS lossless audio, 44100 Hz"),
    Sample("av-aac.adif", b"ADIF" + b"\x00\x00\x01\xf4\x00\x00\x00\x10\x10\x08" + bytes(8), "MPEG-4 AAC audio (ADIF)"),
]

SAMPLES += [
    Sample("av-dts14.dts", b"\x1f\xff\xe8\x00\x07\xf1\xfc\x3c" + bytes(16), "DTS audio, 14-bit"),
    Sample("av-dts-swapped.dts", b"\xfe\x7f\x01\x80\x3c\xfc\xe8\x5f" + bytes(16), "DTS audio, byte-swapped"),
    Sample("av-ffmpeg.framemd5", b"#format: frame checksums\n#version: 2\n#hash: MD5\n#tb 0: 1/25\n",
           "FFmpeg frame checksums text"),
]

def mxf_header(item, package):
    """A header partition pack whose operational pattern is OP<item><package>."""
    return (b"\x06\x0e\x2b\x34\x02\x05\x01\x01\x0d\x01\x02\x01\x01\x02\x04\x00" + b"\x83\x00\x00\x68"
            + be16(1) + be16(3) + be32(0x200) + bytes(40) + be32(0) + bytes(8) + be32(0)
            + b"\x06\x0e\x2b\x34\x04\x01\x01\x01\x0d\x01\x02\x01" + bytes([item, package, 9, 0]) + be32(1))


SAMPLES += [
    Sample("av-mxf-op%d%s.mxf" % (item, "abc"[package - 1]), mxf_header(item, package),
           "Material exchange container format (MXF), header partition, closed complete, OP%d%s"
           % (item, "abc"[package - 1]))
    for item in (1, 2, 3) for package in (1, 2, 3)
] + [
    Sample("av-mxf-opatom.mxf", mxf_header(0x10, 3)[:91] + b"\x02" + mxf_header(0x10, 3)[92:],
           "Material exchange container format (MXF), header partition, closed complete, OP-Atom"),
    Sample("av-mpeg2-video.m2v", b"\0\0\x01\xb3\x0b\x00\x90\x13\xff\xff\xe0\x18" + b"\0\0\x01\xb5\x14\x8a\x00\x01\x00\x00"
           + b"\0\0\x01\xb8\x00\x08\x00\x40\0\0\x01\x00",
           "MPEG sequence, 176 x 144, 25 fps, MPEG-2"),
    Sample("av-bink2g.bk2", b"KB2g" + le32(90000) + le32(120) + le32(2000) + le32(120) + le32(1920) + le32(1080),
           "Bink Video 2, revision g"),
    Sample("av-smacker-full.smk", b"SMK2" + le32(320) + le32(200) + le32(120) + le32(-66667) + le32(0)
           + le32(0x4000) + bytes(24) + le32(0x5a0) + le32(0x1d4) + le32(0x4c) + le32(0x4e4) + le32(0x88)
           + le32(0x56220000) + bytes(24) + le32(0),
           "Smacker video, version 2, 320 x 200"),
    Sample("av-psid1.sid", b"PSID\0\x01\0\x76" + be16(0x1000) + be16(0x1000) + be16(0x1003) + be16(1) + be16(1)
           + be32(0) + pad(b"Monty on the Run", 32) + pad(b"Rob Hubbard", 32) + pad(b"1985 Gremlin", 32),
           'PSID C64 music, version 1, "Monty on the Run"'),
    Sample("av-rsid2.sid", b"RSID\0\x02\0\x7c" + be16(0) + be16(0x0801) + be16(0) + be16(1) + be16(1)
           + be32(0) + pad(b"Tune", 32) + pad(b"Author", 32) + pad(b"2004", 32) + be16(0x14),
           'RSID C64 music (real C64 environment), version 2, "Tune"'),
    Sample("av-ra3.ra", b".ra\xfd\0\x03" + be16(0x45) + bytes(10) + be32(0x3c) + b"\x05Title\x06Author",
           "RealAudio sound file, version 3"),
    Sample("av-tta2.tta", b"TTA2" + le16(1) + le16(2) + le16(16) + le32(44100) + le32(1000) + bytes(8),
           "True Audio 2 (TTA2) lossless audio"),
    Sample("av-phantom-jpeg.cci", b"CI" + le16(44) + le16(1) + le16(1) + le32(0) + le32(100) + le32(0) + le32(100)
           + le32(44) + le32(84) + le32(1400) + bytes(8),
           "Phantom CINE video, JPEG compressed, version 1"),
    Sample("av-audible.aaxc", be32(32) + b"ftypaaxc" + be32(0) + b"aaxcM4B mp42isom", "ISO Media, Audible enhanced audiobook (AAXC)"),
    Sample("av-audible.aax", be32(32) + b"ftypaax " + be32(0) + b"aax M4B mp42isom", "ISO Media, Audible enhanced audiobook (AAX)"),
    Sample("av-youtube.yt", be32(24) + b"ftypyt4 " + be32(0) + b"yt4 isom", "ISO Media, YouTube media archive"),
    # Ogg streams named by their first packet
    Sample("av-ogg-daala", ogg(b"\x80daala\x00\x01\x00" + le32(1280) + le32(720) + bytes(16)), "Ogg data, Daala video"),
    Sample("av-ogg-dirac", ogg(b"BBCD\0\0\0\0\x0d\x00\x00\x00\x00" + bytes(16)), "Ogg data, Dirac video"),
    Sample("av-ogg-ogm", ogg(b"\x01video\0\0\0XVID" + le32(0x48) + le32(400000) + le32(0) + bytes(16)),
           "Ogg data, OGM video"),
    Sample("av-ogg-pcm", ogg(b"PCM     " + be16(0) + be16(0) + be32(0x00000003) + be32(44100) + b"\x10\x02" + bytes(6)),
           "Ogg data, PCM audio"),
    Sample("av-ogg-yuv", ogg(b"\x01YUV" + be32(0) + be32(352) + be32(288) + bytes(8)), "Ogg data, raw YUV video"),
    Sample("av-ogg-rgb", ogg(b"\x01RGB" + be32(0) + be32(352) + be32(288) + bytes(8)), "Ogg data, raw RGB video"),
    Sample("av-ogg-uvs", ogg(b"UVS " + be16(0) + be16(1) + be32(352) + be32(288) + bytes(8)), "Ogg data, raw UVS video"),
    Sample("av-annodex.anx", ogg(b"fishead\0" + le16(3) + le16(0) + bytes(52)) + ogg(b"CMML\0\0\0\0" + le16(3) + bytes(18)),
           "Ogg data, Skeleton, Annodex (CMML)"),
] + [
    Sample("av-swf-cws%d.swf" % version, b"CWS" + bytes([version]) + le32(40000) + b"\x78\xda", 
           "Macromedia Flash data (compressed), version %d" % version)
    for version in [6, 7, 8] + list(range(10, 31))
]

SAMPLES += [
    Sample("av-real.ram", b"rtsp://media.example.com/broadcast/news.rm\n", "RealMedia metafile text (RTSP URL)"),
]

SAMPLES += [
    Sample("av-bwf.wav", riff(b"WAVE", chunk(b"bext", pad(b"Interview", 256) + bytes(346)), fmt(1, 2, 48000, 24)),
           "RIFF (little-endian) data, WAVE audio, Broadcast Wave (BWF), Microsoft PCM, 24 bit, stereo 48000 Hz"),
    Sample("av-xma2.wav", riff(b"WAVE", fmt(0x166, 2, 48000, 16)),
           "RIFF (little-endian) data, WAVE audio, XMA2, 16 bit, stereo 48000 Hz"),
    Sample("av-atrac3.at3", riff(b"WAVE", fmt(0x270, 2, 44100, 0)),
           "RIFF (little-endian) data, WAVE audio, Sony ATRAC3, stereo 44100 Hz"),
    Sample("av-usf.miniusf", b"PSF\x21" + le32(0) + le32(0) + le32(0) + b"[TAG]", "Portable Sound Format (PSF), Nintendo 64 (USF)"),
    Sample("av-gsf.minigsf", b"PSF\x22" + le32(0) + le32(100) + le32(0), "Portable Sound Format (PSF), Game Boy Advance (GSF)"),
    Sample("av-snsf.snsf", b"PSF\x23" + le32(0) + le32(100) + le32(0), "Portable Sound Format (PSF), Super NES (SNSF)"),
    Sample("av-2sf.2sf", b"PSF\x24" + le32(0) + le32(100) + le32(0), "Portable Sound Format (PSF), Nintendo DS (2SF)"),
    Sample("av-qsf.qsf", b"PSFA" + le32(0) + le32(100) + le32(0), "Portable Sound Format (PSF), Capcom QSound (QSF)"),
    Sample("av-vc1.vc1", b"\0\0\x01\x0f\xca\x86\x1b\xf0\xef\x8a\x80\x0a\0\0\x01\x0e", 
           "VC-1 video elementary stream, advanced profile"),
    Sample("av-dx7.syx", b"\xf0\x43\x00\x09\x20\x00" + b"\x63\x63\x63\x63\x63\x63\x63\x00" + bytes(16),
           "Yamaha DX7 voice bank (SysEx)"),
    Sample("av-recycle.rx2", b"CAT " + be32(0x8000) + b"REX2" + b"HEAD" + be32(0x24) + bytes(16), "ReCycle REX2 loop"),
    Sample("av-psx.seq", b"pQES\0\0\0\x01" + be16(480) + b"\x07\xa1\x20\x04\x04" + bytes(8), "Sony PlayStation sequence (SEQ)"),
    Sample("av-psx.vab", b"pBAV" + le32(7) + le32(0) + le32(0x9000) + le16(0) + le16(16) + le16(64), 
           "Sony PlayStation voice bank (VAB), version 7"),
    Sample("av-ps2.hd", b"IECSsreV" + le32(16) + le32(0) + b"IECSdaeH" + le32(0x40), "Sony PS2 sound bank header (HD)"),
    Sample("av-masi.psm", b"PSM\xfe" + pad(b"Epic Pinball", 59) + b"\x1a\x01\x00", 
           'Epic MegaGames MASI module sound data (PSM), title: "Epic Pinball"'),
    Sample("av-xtracker.dmf", b"DDMF\x08" + pad(b"X-Tracker", 8) + pad(b"Tune", 30) + bytes(8),
           "X-Tracker module sound data (DMF), version 8"),
    Sample("av-stp2.stp", b"STP3" + be16(2) + b"\x00" + pad(b"Tune", 31) + bytes(8), "Soundtracker Pro II module sound data"),
    Sample("av-riffmp3.mp3", riff(b"RMP3", chunk(b"data", b"\xff\xfb\x90\x44" + bytes(12))),
           "RIFF (little-endian) data, MPEG audio (RMP3)"),
    Sample("av-itunes.itc", be32(0x11c) + b"itch" + bytes(16) + b"artw" + bytes(8), "iTunes artwork cache (ITC)"),
]

SAMPLES += [
    Sample("av-psycle.psy", b"PSY3SONG" + le32(0) + le32(8) + b"INFO" + le32(0) + le32(40), "Psycle song"),
    Sample("av-psycle2.psy", b"PSY2SONG" + pad(b"Tune", 32) + pad(b"Author", 32), "Psycle song, version 2"),
    Sample("av-furnace.fur", b"-Furnace module-" + le16(127) + le16(0) + le32(32) + bytes(8), "Furnace tracker module"),
    Sample("av-famitracker.ftm", b"FamiTracker Module" + le32(0x0440) + b"PARAMS" + bytes(10), "FamiTracker module"),
    Sample("av-0cc.0cc", b"0CC-FamiTracker Module" + le32(0x0450) + b"PARAMS" + bytes(10), "0CC-FamiTracker module"),
    Sample("av-klystrack.kt", b"cyd!song" + b"\x1b" + le16(4) + le16(64) + bytes(8), "klystrack song"),
    Sample("av-goattracker.sng", b"GTS5" + pad(b"Tune", 32) + pad(b"Author", 32) + pad(b"2009", 32) + b"\x01",
           "GoatTracker song, version 5"),
    Sample("av-goattracker3.sng", b"GTS3" + pad(b"Tune", 32) + pad(b"Author", 32), "GoatTracker song, version 3"),
    Sample("av-goattracker4.sng", b"GTS4" + pad(b"Tune", 32) + pad(b"Author", 32), "GoatTracker song, version 4"),
    Sample("av-sunvox.sunvox", b"SVOX\0\0\0\0" + b"VERS" + le32(4) + le32(0x01090000) + b"BVER", "SunVox project"),
    Sample("av-pxtone.ptcop", b"PTCOLLAGE-071119" + b"MasterV5" + le32(16) + bytes(16), "PxTone collage project"),
    Sample("av-pxtone.pttune", b"PTTUNE--20071119" + b"MasterV5" + le32(16) + bytes(16), "PxTone tune"),
    Sample("av-organya.org", b"Org-02" + le16(120) + b"\x04\x04" + le32(0) + le32(512) + bytes(8), "Organya music, version 2"),
    Sample("av-organya3.org", b"Org-03" + le16(120) + b"\x04\x04" + le32(0) + le32(512) + bytes(8), "Organya music, version 3"),
    Sample("av-tcb.mod", b"AN COOL." + be32(8) + b"\x00" + pad(b"Tune", 8) + bytes(8), "TCB Tracker module sound data"),
    Sample("av-tcb2.mod", b"AN COOL!" + be32(8) + b"\x00" + pad(b"Tune", 8) + bytes(8), "TCB Tracker module sound data"),
    Sample("av-mpc1000.pgm", le16(0x2a04) + le16(0) + b"MPC1000 PGM 1.00" + bytes(8), "Akai MPC1000 program, version 1.00"),
    Sample("av-wsd.wsd", b"1bit\0\0\0\0\x11\0\0\0" + be32(0x1000) + be32(0x800) + bytes(16), "WSD 1-bit audio"),
    Sample("av-dahua.dav", b"DHAV\xfd\x00\x00\x00" + le32(1) + le32(0x4000) + bytes(16), "Dahua DAV video (CCTV)"),
    Sample("av-hikvision.mp4", b"IMKH\x01\x01\x00\x00\x02\x00\x00\x01\x11\x71\x01\x10" + bytes(24), "Hikvision video (CCTV)"),
]

# CorelDRAW's RIFF drawings, one per form letter: the version chunk holds the
# version times 100, the page and document chunks follow.
SAMPLES += [
    Sample("av-coreldraw%s.cdr" % name, riff(form, chunk(b"vrsn", le16(version)), b"LIST" + le32(4) + b"page"),
           "RIFF (little-endian) data, CorelDRAW drawing, version %s" % name)
    for form, version, name in [
        (b"CDR ", 300, "3"), (b"CDR4", 400, "4"), (b"CDR5", 500, "5"), (b"CDR6", 600, "6"),
        (b"CDR7", 700, "7"), (b"CDR8", 800, "8"), (b"CDRA", 1000, "10"), (b"CDRB", 1100, "11"),
        (b"CDRC", 1200, "12"), (b"CDRD", 1300, "X3")]
] + [
    Sample("av-coreldraw8-bidi.cdr", riff(b"cdr8", chunk(b"vrsn", le16(800))),
           "RIFF (little-endian) data, CorelDRAW drawing, version 8 (bidirectional)"),
    Sample("av-heif-sequence.heics", be32(24) + b"ftyphevc" + be32(0) + b"msf1hevc" + be32(8) + b"free",
           "ISO Media, HEIF image sequence, HEVC"),
]


def cmx_cont(order, coord, major):
    """The header chunk of a Corel Presentation Exchange file."""
    return (b"cont" + le32(80) + b"Corel Metafile Exchange Image".ljust(32, b"\0") + b"Windows 3.1".ljust(16, b"\0")
            + order.ljust(4, b"\0") + coord.ljust(2, b"\0") + major.ljust(4, b"\0") + b"0".ljust(4, b"\0")
            + le16(35) + bytes(8) + bytes(6))


def iff(form, *chunks, tag=b"FORM"):
    body = form + b"".join(chunks)
    return tag + be32(len(body)) + body


def iff_chunk(kind, data):
    return kind + be32(len(data)) + data + (b"\0" if len(data) % 2 else b"")


# Corel R.A.V.E. animations, Presentation Exchange files and Melco projects are
# RIFF forms; the R.A.V.E. ones hold the drawings' version chunk first and must
# not be named drawings.
SAMPLES += [
    Sample("av-corel-rave%d.clk" % n, riff(form, chunk(b"vrsn", le16(version)), b"LIST" + le32(4) + b"page"),
           "RIFF (little-endian) data, Corel R.A.V.E. %d animation" % n)
    for n, form, version in ((1, b"CARA", 1000), (2, b"CARB", 1100), (3, b"CARC", 1200))
] + [
    Sample("av-cmx5.cmx", riff(b"CMX1", cmx_cont(b"2", b"2", b"1")),
           "RIFF (little-endian) data, Corel Presentation Exchange (CMX), version 5"),
    Sample("av-cmx6.cmx", riff(b"CMX1", cmx_cont(b"2", b"4", b"2")),
           "RIFF (little-endian) data, Corel Presentation Exchange (CMX), version 6 or later"),
    Sample("av-cmx6-be.cmx", b"RIFX" + be32(92) + b"CMX1" + cmx_cont(b"4", b"4", b"2")[:4] + be32(80)
           + cmx_cont(b"4", b"4", b"2")[8:],
           "RIFF (big-endian) data, Corel Presentation Exchange (CMX), version 6 or later"),
    Sample("av-melco.ofm", riff(b"OFM8", chunk(b"LIST", b"INFO")), "RIFF (little-endian) data, Melco OFM embroidery project"),
    # IFF forms of 3-D programs and a word processor
    Sample("av-cinema4d.c4d", iff(b"MC4D", bytes(24)), "IFF data, Cinema 4D scene"),
    Sample("av-impulse.iob", iff(b"TDDD", iff_chunk(b"OBJ ", iff_chunk(b"DESC", iff_chunk(b"NAME", b"cube".ljust(18, b"\0"))))),
           "IFF data, Impulse 3D object (TDDD)"),
    Sample("av-lightwave.lwo", iff(b"LWOB", iff_chunk(b"PNTS", bytes(36)), iff_chunk(b"SRFS", b"Default\0")),
           "IFF data, LightWave 3D object"),
    Sample("av-finalwriter.fw", iff(b"SWRT", bytes(40)), "IFF data, Final Writer document"),
    # Maya's own 4-byte aligned IFF: the scene form holds its header form first
    Sample("av-maya.mb", iff(b"Maya", iff(b"HEAD", iff_chunk(b"VERS", b"2008"), iff_chunk(b"UVER", b"undef\0"), tag=b"FOR4"),
                             tag=b"FOR4"), "Maya IFF data, binary scene"),
]
