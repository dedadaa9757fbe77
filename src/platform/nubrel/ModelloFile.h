#pragma once
// The model file: magic "MOVRA-MODELLO", int32 format, int32 model version,
// then tagged sections (int32 tag, int64 length, content) closed by an end
// tag. A reader skips the tags it does not know, reads older formats, and
// refuses a newer, truncated or damaged file.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/vantor/Flussi.h"

namespace nubrel {

class TInputMovra;

// Format 1: fixed lines without level and kind, site data without ΔTu.
// Format 2: members without the solver indices of their plinths.
// Format 3: analysis options without the rigid-floor switch.
// Format 4: nodes without their moments.
constexpr int32_t FormatoModelloCorrente = 5;
// Files of an older format than this open with the advice to check the
// general data; format 4 files lack only the nodes' moments, which read as 0.
constexpr int32_t FormatoSenzaAvviso = 4;
// Model version this program writes (one above the earlier products' last).
constexpr int32_t VersioneModelloCorrente = 42;

void ScriviModello(const TInputMovra& m, vantor::TFlusso& f, int32_t versioneModello);
struct TLetturaModello {
    int32_t Formato = 0, VersioneModello = 0;
    // What the reader had to supply for data an older archive lacks, one
    // Italian line each, for the user to check.
    std::vector<std::string> Avvisi;
    // Records the reader brought in step with their members: the model read
    // is not the file's, and the project must be saved to keep it so.
    int RecordRiconciliati = 0;
};
// Reads into `m`, which should be a fresh model; throws EFileDanneggiato or
// EVersioneFile with the message for the user.
TLetturaModello LeggiModello(vantor::TFlusso& f, TInputMovra& m);

namespace TagModello {
constexpr int32_t Fine = 9999;
constexpr int32_t DatiGenerali = 1, FiliFissi = 2, Nodi = 3, Aste = 4, Muri = 5, SolaiMaglie = 6, SolaiPlatee = 7,
                  Volte = 8, Travi = 9, Pilastri = 10, Plinti = 11, Telai = 12, Carichi = 13, Frp = 14,
                  Materiali = 20, Tipologie = 21, TipologiePlinti = 22, Strati = 23, Consolidamenti = 24, Componente = 30, Neve = 31, Vento = 32,
                  Regole = 41, // model-check rules of the general data and the timber classification
                  TipiPREM = 42, // lattice-beam types of the general data
                  TipiMuraturaArmata = 43, // plate types of walls and panels
                  ControlloIeT = 47, // bracing-control switch of the general data
                  TipologieDAN = 48, // national-annex factor types of the geotechnical checks
                  MaterialiFrp = 49, // FRP materials (a model without it keeps the default ones)
                  BlocchiCassero = 50, // blocks of the block-formwork plate types (none: no block data)
                  FerriPiastre = 51, // the bars of raft and plate panels (none: no panel has bars given)
                  TaglioMurature = 52, // τ0 and type of the masonries (none: one shear strength, read as fv0)
                  PlintiPannelli = 53, // plinths under raft panels (none: no raft stands on plinths)
                  PlintiAste = 54, // plinths along members (none: no member has plinths)
                  FerriComposte = 55, // bars of the composite section types (none: no type has bars)
                  MaterialiEsistenti = 56, // concretes and steels from tests (none: every material is new)
                  FerriMuri = 57, // the bars of walls as found on site (none: no wall has bars given)
                  CedimentiNodi = 58, // the nodes' settlements per condition and foundation flag (none: the
                                      // record's one set in every condition, no flag)
                  VincoliInterniAste = 59; // partial end connections of members (none: released is released)
} // namespace TagModello

} // namespace nubrel
