// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A scalable face under another family name, made in memory from the tables
// of an installed face, to be registered with
// QFontDatabase::addApplicationFontFromData: a desktop that has a face the
// windows' designs name, where this one has only a face of the same
// metrics. Optionally its characters are cut down to printable ASCII, as a
// face without Cyrillic.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QRawFont>
#include <QString>
#include <QtEndian>

#include <utility>

namespace renamedface {

enum class Characters { AsInstalled, AsciiOnly };

namespace detail {

inline void put16(QByteArray &out, quint16 value)
{
    out.append(char(value >> 8)).append(char(value & 0xff));
}

inline void put32(QByteArray &out, quint32 value)
{
    put16(out, quint16(value >> 16));
    put16(out, quint16(value & 0xffff));
}

inline quint32 checksum(const QByteArray &table)
{
    QByteArray padded = table;
    padded.append(QByteArray((4 - padded.size() % 4) % 4, '\0'));
    quint32 sum = 0;
    for (qsizetype i = 0; i < padded.size(); i += 4)
        sum += qFromBigEndian<quint32>(padded.constData() + i);
    return sum;
}

// A 'name' table with the family, style, full and PostScript names in the
// Windows English records alone, which both fontconfig and the toolkit read.
inline QByteArray nameTable(const QString &family)
{
    QString postScript = family;
    postScript.remove(QLatin1Char(' '));
    const QList<std::pair<quint16, QString>> names = {
        {1, family}, {2, QStringLiteral("Regular")}, {3, family}, {4, family}, {6, postScript}};
    QByteArray strings;
    QByteArray records;
    for (const auto &[id, text] : names) {
        put16(records, 3);      // Windows
        put16(records, 1);      // Unicode BMP
        put16(records, 0x0409); // English (United States)
        put16(records, id);
        put16(records, quint16(text.size() * 2));
        put16(records, quint16(strings.size()));
        for (QChar c : text)
            put16(strings, c.unicode());
    }
    QByteArray table;
    put16(table, 0);
    put16(table, quint16(names.size()));
    put16(table, quint16(6 + records.size()));
    return table + records + strings;
}

// A 'cmap' table that maps printable ASCII to the face's own glyphs, and
// nothing else.
inline QByteArray asciiCmap(const QRawFont &face)
{
    QString ascii;
    for (char16_t c = 0x20; c <= 0x7e; ++c)
        ascii.append(QChar(c));
    const QList<quint32> glyphs = face.glyphIndexesForString(ascii);

    // Format 4: one segment for the characters, through the glyph array,
    // and the closing segment.
    QByteArray subtable;
    put16(subtable, 4);
    put16(subtable, quint16(16 + 4 * 4 + glyphs.size() * 2));
    put16(subtable, 0); // language
    put16(subtable, 4); // segments times two
    put16(subtable, 4); // search range
    put16(subtable, 1); // entry selector
    put16(subtable, 0); // range shift
    put16(subtable, 0x7e);
    put16(subtable, 0xffff); // end codes
    put16(subtable, 0);      // reserved
    put16(subtable, 0x20);
    put16(subtable, 0xffff); // start codes
    put16(subtable, 0);
    put16(subtable, 1); // deltas
    put16(subtable, 4);
    put16(subtable, 0); // range offsets: the first points at the glyph array
    for (quint32 glyph : glyphs)
        put16(subtable, quint16(glyph));

    QByteArray table;
    put16(table, 0);
    put16(table, 1);
    put16(table, 3); // Windows
    put16(table, 1); // Unicode BMP
    put32(table, 12);
    return table + subtable;
}

// The 'OS/2' table without its claim to Cyrillic: the Unicode range bit of
// Cyrillic and the bit of code page 1251.
inline QByteArray withoutCyrillicBits(QByteArray os2)
{
    if (os2.size() < 86)
        return os2;
    auto clear = [&os2](qsizetype offset, quint32 bits) {
        const quint32 value = qFromBigEndian<quint32>(os2.constData() + offset) & ~bits;
        qToBigEndian(value, os2.data() + offset);
    };
    clear(42, 1u << 9); // ulUnicodeRange1: Cyrillic
    clear(78, 1u << 2); // ulCodePageRange1: 1251
    return os2;
}

} // namespace detail

// The installed face source, under the name family; empty if source is not
// installed as a scalable face.
inline QByteArray fontData(const QString &source, const QString &family, Characters characters)
{
    QFont font(source);
    font.setPixelSize(12);
    const QRawFont face = QRawFont::fromFont(font);
    if (!face.isValid() || face.familyName() != source)
        return {};

    static const char *const tags[] = {"GDEF", "GPOS", "GSUB", "LTSH", "OS/2", "VDMX", "cmap",
                                       "cvt ", "fpgm", "gasp", "glyf", "hdmx", "head", "hhea",
                                       "hmtx", "kern", "loca", "maxp", "name", "post", "prep"};
    QList<std::pair<QByteArray, QByteArray>> tables;
    for (const char *tag : tags) {
        QByteArray table = face.fontTable(tag);
        if (qstrcmp(tag, "name") == 0)
            table = detail::nameTable(family);
        else if (characters == Characters::AsciiOnly && qstrcmp(tag, "cmap") == 0)
            table = detail::asciiCmap(face);
        else if (characters == Characters::AsciiOnly && qstrcmp(tag, "OS/2") == 0)
            table = detail::withoutCyrillicBits(table);
        if (!table.isEmpty())
            tables.append({QByteArray(tag), table});
    }

    // The table directory, in the order of the tags, then the tables, each
    // on a four-byte boundary.
    const auto count = quint16(tables.size());
    quint16 power = 1;
    quint16 log2 = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++log2;
    }
    QByteArray out;
    detail::put32(out, 0x00010000);
    detail::put16(out, count);
    detail::put16(out, quint16(power * 16));
    detail::put16(out, log2);
    detail::put16(out, quint16(count * 16 - power * 16));
    quint32 offset = 12 + 16 * count;
    QByteArray body;
    for (const auto &[tag, table] : tables) {
        out.append(tag);
        detail::put32(out, detail::checksum(table));
        detail::put32(out, offset + quint32(body.size()));
        detail::put32(out, quint32(table.size()));
        body.append(table);
        body.append(QByteArray((4 - table.size() % 4) % 4, '\0'));
    }
    return out + body;
}

} // namespace renamedface
