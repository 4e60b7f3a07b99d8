#!/usr/bin/env python3
"""Writes rows.xls: a tiny BIFF8 workbook in a compound file, for the .xls reader's test.

Sheet "Sheet1" (and an empty second sheet "second"):
  row 1: "A0001" (shared string), "書桌" (shared string, UTF-16), 12345 (RK integer),
         2023-01-15 (number 44941 in a date-formatted cell)
  row 2: -3.25 (number), column B empty, "x" (shared string), 'a&b<c>"' (LABEL record)

Run it from this folder: python3 make_rows_xls.py
"""
import struct

SECTOR = 512
END, FREE, FATSECT, NOSTREAM = 0xFFFFFFFE, 0xFFFFFFFF, 0xFFFFFFFD, 0xFFFFFFFF


def record(kind, body=b""):
    return struct.pack("<HH", kind, len(body)) + body


def bof(substream):
    return record(0x0809, struct.pack("<HHHHII", 0x0600, substream, 0x0DBB, 0x07CC, 0, 6))


def xf(fmt, style):
    flags = 0xFFF5 if style else 0x0001  # locked; a style XF has no parent
    return record(0x00E0, struct.pack("<HHH", 0, fmt, flags) + b"\x20\x00" + bytes(12))


def unicode_string(text, length_bytes=2):
    try:
        raw, wide = text.encode("latin-1"), 0
    except UnicodeEncodeError:
        raw, wide = text.encode("utf-16-le"), 1
    count = len(text)
    head = struct.pack("<H" if length_bytes == 2 else "<B", count) + bytes([wide])
    return head + raw


def cell(kind, row, col, xf_index, body):
    return record(kind, struct.pack("<HHH", row, col, xf_index) + body)


GENERAL, DATE = 15, 16
strings = ["A0001", "書桌", "x"]


def sheet(rows):
    body = bof(0x0010)
    body += record(0x0200, struct.pack("<IIHHH", 0, rows, 0, 4 if rows else 0, 0))
    if rows:
        body += cell(0x00FD, 0, 0, GENERAL, struct.pack("<I", 0))
        body += cell(0x00FD, 0, 1, GENERAL, struct.pack("<I", 1))
        body += cell(0x027E, 0, 2, GENERAL, struct.pack("<I", (12345 << 2) | 2))
        body += cell(0x0203, 0, 3, DATE, struct.pack("<d", 44941.0))
        body += cell(0x0203, 1, 0, GENERAL, struct.pack("<d", -3.25))
        body += cell(0x00FD, 1, 2, GENERAL, struct.pack("<I", 2))
        body += cell(0x0204, 1, 3, GENERAL, unicode_string('a&b<c>"'))
    return body + record(0x000A)


def workbook():
    names = ["Sheet1", "second"]
    head = bof(0x0005) + record(0x0042, struct.pack("<H", 1200)) + record(0x0022, struct.pack("<H", 0))
    head += record(0x0031, struct.pack("<HHHHHBBBB", 200, 0, 0x7FFF, 400, 0, 0, 0, 0, 0) + unicode_string("Arial", 1))
    head += b"".join(xf(0, True) for _ in range(15)) + xf(0, False) + xf(14, False)  # 14: built-in date format
    head += record(0x00FC, struct.pack("<II", len(strings), len(strings)) + b"".join(unicode_string(s) for s in strings))
    sheet_size = 4 + 4 + 1 + 1 + 1 + 1  # BOUNDSHEET without its name
    globals_size = len(head) + sum(sheet_size + len(n) for n in names) + 4
    sheets = [sheet(2), sheet(0)]
    out, offset = head, globals_size
    for name, body in zip(names, sheets):
        out += record(0x0085, struct.pack("<IBBBB", offset, 0, 0, len(name), 0) + name.encode("latin-1"))
        offset += len(body)
    out += record(0x000A)
    assert len(out) == globals_size
    return out + b"".join(sheets)


def directory_entry(name, kind, child, start, size):
    encoded = (name + "\0").encode("utf-16-le") if name else b""
    entry = encoded.ljust(64, b"\0") + struct.pack("<HBB", len(encoded), kind, 1 if kind else 0)
    entry += struct.pack("<III", NOSTREAM, NOSTREAM, child) + bytes(16 + 4 + 16)
    return entry + struct.pack("<II", start, size) + bytes(4)


def compound_file(stream):
    # Streams below 4096 bytes would belong in the mini stream; pad the workbook past it
    # (a reader stops at the last sheet's EOF).
    stream = stream.ljust(4096, b"\0")
    stream_sectors = (len(stream) + SECTOR - 1) // SECTOR
    directory_sector, fat_sector = stream_sectors, stream_sectors + 1
    fat = [i + 1 for i in range(stream_sectors - 1)] + [END, END, FATSECT]
    fat += [FREE] * (SECTOR // 4 - len(fat))
    header = b"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" + bytes(16)
    header += struct.pack("<HHHHH", 0x003E, 0x0003, 0xFFFE, 9, 6) + bytes(6)
    header += struct.pack("<IIIIIIIII", 0, 1, directory_sector, 0, 4096, END, 0, END, 0)
    header += struct.pack("<I", fat_sector) + struct.pack("<108I", *([FREE] * 108))
    directory = directory_entry("Root Entry", 5, 1, END, 0) + directory_entry("Workbook", 2, NOSTREAM, 0, len(stream))
    directory += directory_entry("", 0, NOSTREAM, 0, 0) * 2
    body = stream.ljust(stream_sectors * SECTOR, b"\0") + directory + struct.pack("<128I", *fat)
    assert len(header) == SECTOR
    return header + body


if __name__ == "__main__":
    with open("rows.xls", "wb") as f:
        f.write(compound_file(workbook()))
