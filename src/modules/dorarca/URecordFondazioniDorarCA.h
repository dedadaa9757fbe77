#pragma once
// Where the foundation checks keep, in their records, the figures the
// filing reads and the record layouts name no field for (the checks write
// them at these bytes: the beams' and rafts' bearing-capacity entries, the
// plinth record's head).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/vantor/Flussi.h"

namespace dorarca::record {

// The depth of the foundation plane below the ground (single, cm) in a
// bearing-capacity entry: after the abscissa of the governing section in a
// beam's entry, right after the run flag in a raft's.
inline constexpr std::size_t ProfPosaEntryTrave = 9, ProfPosaEntryPlatea = 1;
// The number of the plinth's type among the model's plinth types (int32).
inline constexpr std::size_t PlintoNumeroTipologia = 11;
// The node's level as the plinth check took it (single, cm).
inline constexpr std::size_t PlintoQuota = 27;

// Every span record of the beams' check file, and every raft record of the
// rafts' one, that the last check run wrote (none when it wrote no file).
template <class F> void PerOgniCampataRegistrata(F&& fn)
{
    std::error_code ec;
    if (!std::filesystem::exists(checkdata::NomeFileLavoro(".Campate"), ec))
        return;
    auto c = std::make_unique<checkdata::TCampata>();
    checkdata::TCampata::FileApri(false);
    try {
        for (int64_t i = 0; i < checkdata::TCampata::FileSize(); ++i) {
            c->FileRead(i);
            fn(*c);
        }
    } catch (...) {
        checkdata::TCampata::FileChiudi();
        throw;
    }
    checkdata::TCampata::FileChiudi();
}

template <class F> void PerOgniPlateaRegistrata(F&& fn)
{
    std::error_code ec;
    const auto nome = checkdata::NomeFileLavoro(".Platee");
    if (!std::filesystem::exists(nome, ec))
        return;
    vantor::TFlussoFile f(nome, vantor::TFlussoFile::Modo::Leggi);
    const int64_t n = f.Dimensione() / static_cast<int64_t>(checkdata::TPLatea::Dimensione);
    auto p = std::make_unique<checkdata::TPLatea>();
    for (int64_t i = 0; i < n; ++i) {
        p->Leggi(f);
        fn(*p);
    }
}

} // namespace dorarca::record
