/*
 * Builds a PNG file in memory from top-first RGBA pixels. PngFile checks the pixel count, writes
 * the signature, an IHDR header, the IDAT data from ImageData and an empty IEND, in that order.
 * Every chunk goes through PutChunk, which puts its length first and a CRC last. A failed
 * compression throws instead of returning a short file.
 */
#include "tools/assetgen/png_file.h"

#include <zlib.h>

#include <stdexcept>

namespace assetgen {

namespace {

// Most significant byte first, as PNG stores its numbers: 0x01020304 gives 01 02 03 04.
void PutBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

// A chunk: its length, its type, its data, and the CRC of type and data.
void PutChunk(std::vector<uint8_t>& out, const char (&type)[5], const std::vector<uint8_t>& data) {
    PutBigEndian(out, static_cast<uint32_t>(data.size()));
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBigEndian(
        out, static_cast<uint32_t>(crc32(0, &out[typeAt], static_cast<uInt>(out.size() - typeAt))));
}

// The rows, each after its filter byte 0 (none), compressed as one zlib stream.
std::vector<uint8_t> ImageData(int32_t width, int32_t height, const std::vector<uint8_t>& rgba) {
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> rows;
    rows.reserve((rowBytes + 1) * static_cast<size_t>(height));
    // One filter byte before each row of width * 4 bytes: 2 pixels by 3 rows gives 3 * (8 + 1) =
    // 27 bytes.
    for (size_t at = 0; at < rgba.size(); at += rowBytes) {
        rows.push_back(0);
        rows.insert(rows.end(), rgba.begin() + static_cast<ptrdiff_t>(at),
                    rgba.begin() + static_cast<ptrdiff_t>(at + rowBytes));
    }
    // compressBound is the most compress2 can write; size then holds the real length, and the
    // buffer is cut to it.
    uLongf size = compressBound(static_cast<uLong>(rows.size()));
    std::vector<uint8_t> data(size);
    if (compress2(data.data(), &size, rows.data(), static_cast<uLong>(rows.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("cannot compress a PNG image");
    data.resize(size);
    return data;
}

}  // namespace

std::vector<uint8_t> PngFile(int32_t width, int32_t height, const std::vector<uint8_t>& rgba) {
    // An exact match also lets ImageData step through whole rows only.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4)
        throw std::invalid_argument("PNG pixels do not fill the picture");
    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutBigEndian(header, static_cast<uint32_t>(width));
    PutBigEndian(header, static_cast<uint32_t>(height));
    // Eight bits a channel, RGBA, deflate, filter method 0, no interlace.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", ImageData(width, height, rgba));
    PutChunk(file, "IEND", {});
    return file;
}

}  // namespace assetgen
