#pragma once
// One beam line of TBS lattice beams (`TTBS2_CL`): the PREM beam line of
// its base class with the concrete, the general design data, ten
// typologies and, per span, the typology chosen, the bars and the results
// of the two phases; its own file ("Nuovo.sb2"), the ".prm" exchange, the
// bars of a span laid from its typology, the stirrups and the design steps.
// Spans count from 0 here (the base class's section getters from 1);
// lengths in mm.
#include <filesystem>
#include <vector>

#include "modules/prem/TTPREM_class.h"

namespace prem {

using ArrTTBS2_Geometria = std::vector<TTBS2_Geometria>;
// Rows of points of a cross-section: one bar, a pair (a lattice's bottom
// and top, a transverse bar's ends) or a polyline (a stirrup).
using TMatPoint3DS = std::vector<vantor::TVetPoint3DS>;

inline constexpr const char* NomeFileTbs2Predefinito = "Nuovo.sb2";

class TTBS2_CL : public TTPREM_CL {
public:
    TTBS2_CL();

    int32_t ReleaseFileTBS2 = 18;
    quarnet::TMat_Concrete MatCLS;
    TTBS2_DatiGen DG;
    std::vector<int32_t> Vett_IdParam;
    TTBS2_VetParametri Tipi;
    ArrTTBS2_Geometria Geo;
    Ver_Fase1 VF1;
    Ver_Fase2 VF2;

    void Inizializza(bool generaEsempio, bool generaSollRnd);
    // Read whole or refused: a newer release is an error, the object is
    // replaced only by a stream read to its end.
    uint8_t FileApri(const std::filesystem::path& nome);
    // Written beside the file and renamed over it.
    void FileSalva(const std::filesystem::path& nome) const;
    void StreamLegge(vantor::TFlusso& s);
    // In the layout of the object's own release.
    void StreamScrive(vantor::TFlusso& s) const;
    void PremImporta(const std::filesystem::path& nome);
    void PremEsporta(const std::filesystem::path& nome) const;
    void AggiornaGeo();
    void AggiornaTipologia(int numCamp, int numTip);
    void AzzeraVerifiche();

    // Stirrups and design steps of span `numCamp`.
    void Calcola_Staf_Num(int numCamp);
    void Calcola_Staf_c_Num(int numCamp);
    void CalcolaDefaultStaffeAppoggio(int numCamp, bool ricalcolaPasso);
    // Span `nc` from 1: where the halved-pitch end zones stop, cm from the
    // span's support face element origin; 0 at an end without a support stretch.
    void TrovaAscisseFinePassoDimezzato(int nc, float& xSxCM, float& xDxCM) const;
    bool AumentaArmaturaInferiore(int numCamp);
    bool AumentaArmaturaSuperiore(int numCamp);
    bool AumentaReticolare(int numCamp, bool soloPasso);

    // The positions of the bars of one element kind in the cross-section of
    // span `camp` (from 0): x = 0, y across (0 on the axis, negative on the
    // right), z up from the plate's top (TBS2) or the beam's underside.
    void PuntiSezione(int camp, TT_ElemTipo_TBS2 tipo, TMatPoint3DS& punti) const;
    void PuntiSezioneTBS3(int camp, TT_ElemTipo_TBS2 tipo, TMatPoint3DS& punti) const;

    // The typology and bars of span `numCamp`, checked.
    const TTBS2_Parametri& Tipologia(int numCamp) const;
    TTBS2_Geometria& Geometria(int numCamp);
    const TTBS2_Geometria& Geometria(int numCamp) const;
    bool TrattoAppoggioSx(int numCamp) const;
    bool TrattoAppoggioDx(int numCamp) const;
};

} // namespace prem
