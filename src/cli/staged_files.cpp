#include "cli/staged_files.h"

namespace glyvern::cli {

void StagedFiles::addWritten(const std::string& path,
                             const std::function<void(SafeFileWriter&)>& fill) {
    try {
        auto writer = std::make_unique<SafeFileWriter>(path, SafeFileWriter::Fallback::None);
        fill(*writer);
        writer->finish();
        staged_.push_back(std::move(writer));
    } catch (...) {
        staged_.clear(); // each writer removes its temporary file
        throw;
    }
}

void StagedFiles::add(const std::string& path, const std::vector<uint8_t>& bytes) {
    addWritten(path,
               [&bytes](SafeFileWriter& writer) { writer.write(bytes.data(), bytes.size()); });
}

void StagedFiles::commit() {
    try {
        // A rename that fails leaves the files renamed before it in place; the rest are dropped.
        for (auto& writer : staged_)
            writer->commit();
    } catch (...) {
        staged_.clear();
        throw;
    }
    staged_.clear();
}

} // namespace glyvern::cli
