#!/usr/bin/env python3
"""Checks a settings store file (the format of src/platform/SettingsStore.cpp) and prints one
value: exit 0 and the value of KEY ("" when absent) for a sound store, exit 2 for a damaged one.

usage: scripts/store_check.py STORE_FILE KEY
"""
import struct
import sys


def fnv1a(data):
    h = 14695981039346656037
    for b in data:
        h = ((h ^ b) * 1099511628211) & 0xFFFFFFFFFFFFFFFF
    return h


def decode(data):
    if len(data) < 16 or data[:8] != b"TRNDSTOR":
        raise ValueError("no store header")
    body, (checksum,) = data[:-8], struct.unpack("<Q", data[-8:])
    if fnv1a(body) != checksum:
        raise ValueError("checksum mismatch")
    version, count = struct.unpack_from("<II", body, 8)
    if version != 1:
        raise ValueError("unknown version")
    at, entries = 16, {}
    for _ in range(count):
        kind = body[at]
        (klen,) = struct.unpack_from("<I", body, at + 1)
        key = body[at + 5:at + 5 + klen]
        at += 5 + klen
        if kind == 1:
            (value,) = struct.unpack_from("<q", body, at)
            at += 8
        elif kind == 2:
            (vlen,) = struct.unpack_from("<I", body, at)
            value = body[at + 4:at + 4 + vlen].decode("utf-8", "replace")
            at += 4 + vlen
        else:
            raise ValueError("unknown entry type")
        entries[key.decode("utf-8", "replace")] = value
    if at != len(body):
        raise ValueError("trailing bytes")
    return entries


def main():
    path, key = sys.argv[1], sys.argv[2]
    try:
        with open(path, "rb") as f:
            entries = decode(f.read())
    except (ValueError, struct.error, IndexError) as error:
        print(f"damaged: {error}", file=sys.stderr)
        return 2
    print(entries.get(key, ""))
    return 0


if __name__ == "__main__":
    sys.exit(main())
