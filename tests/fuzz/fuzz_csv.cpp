// The languages table: split, parsed into languages and keys, and looked up.
#include "core/CSVParser.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tp::fuzz::FuzzInit();
    std::string text = tp::fuzz::Text(data, size);
    tp::CSVParser::SplitRows(text);
    tp::CSVParser parser;
    parser.Parse(text, [](const tp::CSVTable* table) {
        if (!table) return;
        for (const auto& [language, texts] : *table)
            for (const auto& [key, value] : texts) (void)texts.count(key + value);
    });
    return 0;
}
