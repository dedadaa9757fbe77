#pragma once
// One PREM beam line in memory (`TTPREM_CL`) with the questions the lattice
// design and checks ask of it: section sizes, the sections of a zone, the
// number of combinations of a force table, the envelopes of moment, shear,
// axial force and deflection over a span's check sections; its own binary
// file, and an example beam line. Units of the span records: cm, daN,
// daN*cm; the section sizes are answered in mm. Spans count from 1.
#include <cstdint>
#include <filesystem>

#include "modules/prem/TBS2_TipiBase.h"

namespace prem {

class TTPREM_CL {
public:
    explicit TTPREM_CL(bool generaEsempio = false, bool generaSollRnd = false);
    virtual ~TTPREM_CL() = default;

    uint8_t ReleaseFilePREM = 3;
    TTPREM_Travata Travate;

    void Inizializza(bool generaEsempio, bool generaSollRnd);
    // 0 read, 1 not a release-1 file (nothing read, the object unchanged).
    uint8_t FileApri(const std::filesystem::path& nome);
    // Written beside the file and renamed over it, as release 1 (the only
    // release `FileApri` reads back).
    void FileSalva(const std::filesystem::path& nome) const;
    void StreamLegge(vantor::TFlusso& s);
    void StreamScrive(vantor::TFlusso& s) const;

    uint8_t P_NumCampate() const;
    float Get_BsezCampata(int nc) const;
    float Get_HsezCampata(int nc) const;
    int NumComb(TPREM_TipoSoll ts) const;
    int IdSezInizio(int nc, TTPREM_Campata_ZonaDati zona, float x) const;
    int IdSezFine(int nc, TTPREM_Campata_ZonaDati zona, float x) const;

    float FrecciaMaxQP(int nc, TTPREM_Campata_ZonaDati zona) const;
    float MomMaxQP(int nc, TTPREM_Campata_ZonaDati zona) const;
    float MomMinQP(int nc, TTPREM_Campata_ZonaDati zona) const;
    float MomMaxRara(int nc, TTPREM_Campata_ZonaDati zona) const;
    float MomMinRara(int nc, TTPREM_Campata_ZonaDati zona) const;
    // The largest sagging (>= 0) or hogging (<= 0) M3 of one service kind
    // over the zone's sections, each sense on its own: 0 when the zone
    // has none in that sense.
    float MomEstremoSLE(int nc, TPREM_TipoSoll ts, TTPREM_Campata_ZonaDati zona, bool positivo) const;
    float MomMaxSLU(int nc, TTPREM_Campata_ZonaDati zona, float x) const;
    float MomMinSLU(int nc, TTPREM_Campata_ZonaDati zona, float x) const;
    float MomMaxMezzeriaIni(int nc) const;
    float TaglioAscissaInizioIni(int nc, float x) const;
    float TaglioAscissaFineIni(int nc, float x) const;
    float TaglioAscissaInizio(int nc, float x) const;
    float TaglioAscissaFine(int nc, float x) const;
    void TaglioEstremiSLU(int nc, float& vIn, float& vFi) const;
    void TaglioCampataSLU(int nc, float& v) const;
    void TaglioGerarchia(int nc, float& vIn, float& vFi) const;
    // First-phase axial force at the support sections, in N.
    float NormaleEstremi(int nc) const;

protected:
    const TTPREM_Campata& Campata(int nc) const;
};

} // namespace prem
