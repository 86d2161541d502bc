#include "common/framework/sheets.h"

#include "common/display/data_file.h"
#include "common/display/memory_picture.h"
#include "common/display/table_sprites.h"
#include "common/display/text.h"
#include "common/framework/game_contract.h"

namespace tarrowyn {
namespace {

SpriteSheet LoadSheet(const DataFile& file) {
    return file.path.empty() ? SpriteSheet{} : LoadDataFile(file.path, file.bufferSize);
}

}  // namespace

void Setup() {
    const ProgramFiles& files = gameModule.files;
    for (std::size_t i = 0; i < cardbuf.size(); ++i) cardbuf[i] = LoadSheet(files.cardSheets[i]);
    chipbuf = LoadSheet(files.chipSheet);
    LoadTheFonts();
}

void LoadTheFonts() {
    for (int i = 0; i < kFonts; ++i) {
        fontbuf[i] = LoadSheet({fontimgfilenames[i], gameModule.files.fontbufsizes[i]});
    }
    GetFontWidths();
}

void LoadButtons(std::string_view path) {
    buttonbuf = LoadSheet({path, gameModule.files.buttonSheet.bufferSize});
}

void ShowTable() {
    const ProgramFiles& files = gameModule.files;
    LoadFullPCX(files.tablePicture.path, files.tablePicture.bufferSize);
    LoadButtons(files.buttonSheet.path);
    DrawMemoryPCX();
}

}  // namespace tarrowyn
