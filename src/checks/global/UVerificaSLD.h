#pragma once
// Storey-drift checks (damage and operational limit states, horizontal
// deformability under the serviceability combinations) and the pounding
// check against adjacent buildings, with their result file
// NomeFileTmp + ".VerificaSLD" (nine records) and the side files of the
// checks made element by element.
//
// Units: displacements and heights in cm.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>
#include "platform/vantor/Strutture.h"

namespace nubrel {
class TInputMovra;
}
namespace corlin {
class TDatiCalcoloSEF;
class TPreparaDatiInviluppo;
}
namespace checkdata {
struct TPreferenzeVerifiche;
struct TOpzioniMartellamento;
}

namespace checks {

#pragma pack(push, 1)
struct TVerificaSLD_Piano {
    float VxMax = 0, VyMax = 0, VxMin = 0, VyMin = 0;
    float VxRel = 0, VyRel = 0, H = 0, VLim = 0;
    uint8_t Verificato = 0, Isolatore = 0;
    int32_t NumElementi = 0;
};
struct TVerificaSLD_Martellamento {
    int32_t Riferimento = 0;
    float QuotaVer = 0, SSt = 0, SEdEs = 0, STot = 0, SpesGiunto = 0;
    uint8_t Esito = 0;
};
struct TVerificaSLD_Dati {
    int32_t Versione = 0;
    std::array<TVerificaSLD_Piano, 52> Piani{};
    std::array<TVerificaSLD_Martellamento, 4> Martellamento{};
    uint8_t Esito = 0;
};
struct TVerificaSLD_Elemento {
    int32_t Piano = 0;
    uint8_t Tipo = 0;
    int32_t Num1 = 0, Num2 = 0;
    float VxRel = 0, VyRel = 0, H = 0, VLim = 0;
    uint8_t Verificato = 0, Isolatore = 0;
};
#pragma pack(pop)
static_assert(sizeof(TVerificaSLD_Piano) == 38 && sizeof(TVerificaSLD_Martellamento) == 25);
static_assert(sizeof(TVerificaSLD_Dati) == 2081 && sizeof(TVerificaSLD_Elemento) == 31);

inline constexpr int32_t VersioneVerificaSLD = 288;
inline constexpr int NumSlotVerificaSLD = 9;
inline constexpr const char* SuffissoVerificaSLD = ".VerificaSLD";
// Side file of a slot (slots 0, 1, 3..8); empty for slot 2.
const char* SuffissoElementiSLD(int slot);

// Limit-state codes of the checks.
enum class TStatoLimiteSLD : uint8_t { SLV = 0, SLD = 1, SLEr = 2, SLEf = 3, SLEq = 4, SLO = 9 };

// The pounding options of one side, named (the preference record keeps
// them as a 17-byte entry).
struct TLatoMartellamento {
    float SpGiunto = 0;
    bool SpostNoto = false;
    float ValSpost = 0, HEdif = 0, DeltaZFond = 0;
};
TLatoMartellamento LatoMartellamento(const checkdata::TOpzioniMartellamento& o, int lato);

// Ratio test of one storey or element: passed when min(VLim/VxRel,
// VLim/VyRel) ≥ 1 at four decimals (a drift equal to its limit passes);
// a zero height fails; a zero drift passes.
bool RapportoSLDVerificato(float VLim, float VxRel, float VyRel, float H, double& rapporto);

// Displacement of the structure at height `quota` from the floor values
// `valori` (0..n) at cumulative heights `quote` (0..n): linear between
// floors, the top floor's value above it.
double InterpolaSpostamentoQuota(const std::vector<double>& valori, const std::vector<double>& quote, double quota);

// Displacement of an adjacent building at height z above its own
// foundation: (z - dZ) F / 100 with F = ag Ss St (2018) or ag Ss St / 0.5.
double SpostamentoEdificioAdiacente(double quota, double deltaZFond, double ag, double SsSt, vantor::TNormativa normativa);

// The model's check state: no checks run, checks run on part of the
// structure, checks run on all of it.
inline constexpr int StatoVerificheNessuna = 0, StatoVerificheIncomplete = 1, StatoVerificheComplete = 2;

class TVerificaSLD {
public:
    std::array<TVerificaSLD_Dati, NumSlotVerificaSLD> Slot{};
    // Element records of the last element-mode checks, per slot.
    std::array<std::vector<TVerificaSLD_Elemento>, NumSlotVerificaSLD> Elementi;
    int NPiani = 0;
    int NumErrori = 0;
    bool ShowSLO = false;
    // The model's check state (the general data's `StatoVerifiche`) the run
    // starts from: with checks already run it reads the file they wrote.
    int EsitoVerifiche = StatoVerificheNessuna;

    // Writes the file with slot 0 zeroed but for its version, in slots 0..8.
    static void CreaFileAzzerato(const std::string& base);
    void Scrivi(const std::string& base) const;
    // Reads the slots the file's version holds (>= 70 slot 1, >= 90 slot 2,
    // > 165 slots 3..8). A missing, short or foreign file gives false and
    // leaves the slots as they were.
    bool Leggi(const std::string& base);
    // Records of a side file; a file cut inside a record is refused by name
    // (vantor::EFileDanneggiato).
    static std::vector<TVerificaSLD_Elemento> LeggiElementi(const std::filesystem::path& file);
    static void ScriviElementi(const std::filesystem::path& file, const std::vector<TVerificaSLD_Elemento>& e);

    // The run: every check the preferences ask for, then the file. With
    // EsitoVerifiche set and the file present it only reads.
    void VerificheSLD(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& calc,
                      corlin::TPreparaDatiInviluppo& inviluppo, const checkdata::TPreferenzeVerifiche& p,
                      const std::string& base);

    // Failed checks among the slots the preferences ask for.
    static bool SlotRichiesto(int slot, const checkdata::TPreferenzeVerifiche& p, bool showSLO);
};

} // namespace checks
