"""Samples for magic/crypto: OpenPGP packets, DER structures and encrypted files."""
from samplelib import Sample, at, be16, be32, le16, le32

SAMPLES = []


def add(name, data, desc):
    SAMPLES.append(Sample("crypto-" + name, data, desc))
