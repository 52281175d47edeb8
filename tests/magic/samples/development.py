"""Samples for magic/development: compiled units, precompiled headers, coverage and
profile data, build logs, run-time images and model files."""
from samplelib import Sample, at, be16, be32, le16, le32

SAMPLES = []


def add(name, data, desc):
    SAMPLES.append(Sample("dev-" + name, data, desc))
