#include "qt/FileUrl.h"

#include <gtest/gtest.h>

namespace disc {
namespace {

// What the opener receives is the encoded URL; decoding it must give back the path's bytes.
TEST(FileUrlTest, CarriesThePathsBytesExactly) {
    const std::string paths[] = {
        "/disc/Data/Soft/a b",
        "/disc/Data/Soft/q\"uote;$(x)#?%41&'",
        "/disc/Data/Soft/\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0", // "Игра" in UTF-8
        "/\xC4\xE8\xF1\xEA/Data/\xC8\xE3\xF0\xE0/foto.jpg", // Windows-1251 bytes
        "/disc/Data/Soft/\xFF\x80\x01\x7F",
    };
    for (const std::string& path : paths) {
        const QUrl url = FileUrlOf(path);
        EXPECT_TRUE(url.isValid()) << path;
        EXPECT_TRUE(url.isLocalFile()) << path;
        const QByteArray encoded = url.toEncoded();
        ASSERT_TRUE(encoded.startsWith("file:///")) << encoded.toStdString();
        EXPECT_EQ(QByteArray::fromPercentEncoding(encoded.mid(7)).toStdString(), path)
            << encoded.toStdString();
        for (const char c : encoded.mid(7))
            EXPECT_TRUE(c > ' ' && c < 0x7F && c != '"' && c != '\'') << encoded.toStdString();
    }
}

} // namespace
} // namespace disc
