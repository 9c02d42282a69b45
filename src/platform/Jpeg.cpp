/*
 * Decodes a JPEG held in memory into an RGBX image, turning each fatal libjpeg error into a null
 * result by a longjmp back to the setjmp point instead of the library's default exit.
 */
#include "Jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace {

// libjpeg reports fatal errors by calling error_exit, which must not return: it jumps back
// to the decoder. The image lives here, in memory that survives the jump.
struct Decoder {
    jpeg_error_mgr errors;
    std::jmp_buf failed;
    QImage image;
};

[[noreturn]] void Fail(j_common_ptr info) {
    std::longjmp(static_cast<Decoder*>(info->client_data)->failed, 1);
}

void Silent(j_common_ptr) {}

} // namespace

QImage DecodeJpeg(QByteArrayView data) {
    Decoder decoder;
    jpeg_decompress_struct info{};
    info.err = jpeg_std_error(&decoder.errors);
    decoder.errors.error_exit = Fail;
    // Warnings and trace messages are swallowed too, so nothing reaches stderr.
    decoder.errors.output_message = Silent;
    info.client_data = &decoder;
    // Returns nonzero when Fail jumps back here; the decompressor is destroyed then so its memory
    // is released.
    if (setjmp(decoder.failed)) {
        jpeg_destroy_decompress(&info);
        return {};
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.data()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    // Set before decompression starts, so each pixel is four bytes and rows can be written
    // straight into Format_RGBX8888 scan lines.
    info.out_color_space = JCS_EXT_RGBX;
    jpeg_start_decompress(&info);
    decoder.image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGBX8888);
    // A null image means a picture of that size could not be allocated.
    if (decoder.image.isNull()) {
        jpeg_destroy_decompress(&info);
        return {};
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = decoder.image.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return decoder.image;
}
