"""Helpers for crafting sample files: a Sample record and byte packing shortcuts."""
import dataclasses
import struct


@dataclasses.dataclass
class Sample:
    name: str      # file name of the sample; unique over all sample tables
    data: bytes
    desc: str      # the exact description the default database must give
    origin: str = ""


def le16(v): return struct.pack("<H", v & 0xFFFF)
def le32(v): return struct.pack("<I", v & 0xFFFFFFFF)
def be16(v): return struct.pack(">H", v & 0xFFFF)
def be32(v): return struct.pack(">I", v & 0xFFFFFFFF)


def pad(data, size, fill=b"\0"):
    """`data` filled up to `size` bytes."""
    return data + fill * (size - len(data))


def at(size, *pieces):
    """A buffer of `size` zero bytes with each (offset, bytes) piece placed."""
    buf = bytearray(size)
    for offset, piece in pieces:
        buf[offset:offset + len(piece)] = piece
    return bytes(buf)
