#pragma once
// The record files the viewer's family loaders read, shared by the loaders'
// units: a family's records checked before a byte of them is read, one open
// file of fixed-size records read record by record, the outcome byte and
// the PGA multiplier of a record as a value.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "checkdata/records/UTimbroVerifiche.h"
#include "checks/view/UVisualizzatoreVerifiche.h"

namespace checkdata {
struct TPGALamda;
}

namespace checks {

// The family's records are checked before a byte of them is read: records
// of another model or calculation, or not whole, leave the family with its
// elements and no value (drawn as not checked) and true. The elements are
// those of the model's check numbering, else those the file claims.
bool RecordNonValidiVisVer(const std::string& base, checkdata::TFamigliaRecord f, const TSceltaVisVer& c,
                           TDatiVerFamiglia& out);

// Outcome byte of a record: 1 or 2 satisfied, 3 failed; anything else
// (0 never checked) holds no value.
void EsitoDaByteVisVer(uint8_t esito, TDatiElem_VisRisVer& e);

// A PGA multiplier that the assessment found.
void LambdaVisVer(const checkdata::TPGALamda& l, TDatiElem_VisRisVer& e);

// The open record file of a family.
struct TFileRecordVisVer {
    std::string Nome;
    std::size_t Dimensione = 0;
    std::ifstream F;
    // `n` bytes at `off` into record i (from 1); a short read raises the
    // family's Italian message.
    void Leggi(std::size_t i, std::size_t off, void* dove, std::size_t n);
    // Every element of `out` emptied, then handed with its record's number
    // to `valore`.
    template <class Valore>
    void PerOgni(TDatiVerFamiglia& out, Valore&& valore)
    {
        for (std::size_t i = 1; i < out.size(); ++i) {
            out[i] = {};
            valore(i, out[i]);
        }
    }
};

// `out` sized to the family's records, one element for each whole record;
// without the file, no elements and no file.
std::unique_ptr<TFileRecordVisVer> ApriRecordVisVer(const std::string& base, const char* suffisso,
                                                    std::size_t dimensione, TDatiVerFamiglia& out);

// The overall outcome from the record's outcome byte; the file stays open
// for the family's other results.
std::unique_ptr<TFileRecordVisVer> CaricaRecordVisVer(const std::string& base, const char* suffisso,
                                                      std::size_t dimensione, std::size_t offEsito,
                                                      const TSceltaVisVer& c, bool soloConteggio,
                                                      TDatiVerFamiglia& out);

} // namespace checks
