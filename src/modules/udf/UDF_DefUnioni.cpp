#include "modules/udf/UDF_DefUnioni.h"

#include <cstdio>

namespace udf {

namespace {

enum : unsigned {
    F_EntrambiLati = 1,
    F_SuColonna = 2,
    F_InTesta = 4,
    F_TraveTrave = 8,
    F_ConControvento = 16,
    F_FlagCeLe = 32,
};

struct TRiga {
    TEnumUnioni k;
    const char* descrizione;
    uint8_t caso;
    unsigned flag;
};

// The defined kinds; every other kind has only its family, by its name's range.
constexpr TRiga Definite[] = {
    {UNI_UdfTM_01, "Fondazione Cerniera", 1, 0},
    {UNI_UdfTM_02, "Fondazione Incastro", 2, 0},
    {UNI_UdfTM_03, "Colonna Colonna Coprigiunto", 3, 0},
    {UNI_UdfTM_04, "Flangia colonna", 4, 0},
    {UNI_UdfTM_05, "Fondazione + controventi", 5, 0},
    {UNI_UdfTM_06, "Trave Trave Coprigiunto", 6, 0},
    {UNI_UdfTM_07, "Trave Trave Flangia", 7, F_TraveTrave},
    {UNI_UdfTM_08, "Trave Trave Squadretta", 8, F_EntrambiLati | F_TraveTrave},
    {UNI_UdfTM_09, "Squadretta + Coprigiunto", 9, F_EntrambiLati | F_TraveTrave},
    {UNI_UdfTM_10, "Flangia Ala", 10, F_SuColonna},
    {UNI_UdfTM_11, "Flangia Anima", 11, F_SuColonna},
    {UNI_UdfTM_12, "Flange Ali", 12, F_EntrambiLati | F_SuColonna},
    {UNI_UdfTM_13, "Flange Anima", 13, F_EntrambiLati | F_SuColonna},
    {UNI_UdfTM_14, "Testa", 14, F_EntrambiLati | F_InTesta},
    {UNI_UdfTM_15, "Testa + controvento", 15, F_EntrambiLati | F_InTesta | F_ConControvento},
    {UNI_UdfTM_16, "Flangia Ala + controvento", 16, F_SuColonna | F_ConControvento},
    {UNI_UdfTM_17, "Flangia Anima + controvento", 17, F_SuColonna | F_ConControvento},
    {UNI_UdfTM_18, "Flange Ali + controvento", 18, F_EntrambiLati | F_SuColonna | F_ConControvento},
    {UNI_UdfTM_19, "Flange Anima + controvento", 19, F_EntrambiLati | F_SuColonna | F_ConControvento},
    {UNI_UdfTM_20, "Fazzoletto + controvento", 20, 0},
    {UNI_UdfTM_21, "Testa", 21, F_EntrambiLati | F_InTesta},
    {UNI_UdfTM_22, "Innesto Nervatura", 22, F_TraveTrave},
    {UNI_UdfTM_23, "Flangia Ala + sedia", 23, F_SuColonna},
    {UNI_UdfTM_24, "Flangia Anima + sedia", 24, F_SuColonna},
    {UNI_UdfTM_25, "Flange Ali + sedia", 25, F_EntrambiLati | F_SuColonna},
    {UNI_UdfTM_26, "Flange Anima + sedia", 26, F_EntrambiLati | F_SuColonna},
    {UNI_UdfTM_27, "Testa + sedia", 27, F_EntrambiLati | F_InTesta},
    {UNI_UdfTM_28, "Squadretta Ala", 28, F_SuColonna},
    {UNI_UdfTM_29, "Squadretta Anima", 29, F_EntrambiLati | F_SuColonna},
    {UNI_UdfTM_30, "Squadretta Ala + Coprigiunto", 30, F_SuColonna},
    {UNI_UdfTM_31, "Squadretta Anima + Coprigiunto", 31, F_EntrambiLati | F_SuColonna},
    {UNI_UdfTM_32, "Nervatura di collegamento", 32, F_SuColonna},
    {UNI_UdfTM_33, "Colonna CA Trave Flangia", 33, F_SuColonna},
    {UNI_UdfTM_34, "Colonna CA Trave Flangia e Innesto", 34, F_SuColonna},
    {UNI_UdfTM_35, "Doppia Nervatura Di Collegamento", 35, F_TraveTrave},
    {UNI_UdfTM_36, "Doppia Flangia Anima", 36, F_SuColonna},
    {UNI_UdfTM_37, "Colonna CA Trave Doppia Flangia", 37, F_SuColonna},
    {UNI_UdfCE_01, "Colonna Colonna Saldatura di testa", 2, F_FlagCeLe},
    {UNI_UdfCE_02, "Trave Trave Saldatura di testa", 2, F_TraveTrave | F_FlagCeLe},
    {UNI_UdfCE_03, "Trave Trave Saldatura di testa", 2, F_TraveTrave | F_FlagCeLe},
    {UNI_UdfCE_04, "Colonna Trave Saldatura di testa", 2, F_FlagCeLe},
    {UNI_UdfCE_05, "Arcareccio Saldatura per sovrapposizione", 1, F_FlagCeLe},
    {UNI_UdfCE_06, "Arcareccio Saldatura per sovrapposizione", 1, F_EntrambiLati | F_TraveTrave | F_FlagCeLe},
    {UNI_UdfCE_07, "Arcareccio Bullonatura per sovrapposizione", 4, F_FlagCeLe},
    {UNI_UdfCE_08, "Arcareccio Bullonatura per sovrapposizione", 4, F_EntrambiLati | F_TraveTrave | F_FlagCeLe},
    {UNI_UdfLE_01, "Trave Colonna Inserto", 0, F_SuColonna | F_FlagCeLe},
    {UNI_UdfLE_02, "Trave Colonna Squadretta", 0, F_SuColonna | F_FlagCeLe},
    {UNI_UdfLE_03, "Trave Trave Squadretta", 0, F_TraveTrave | F_FlagCeLe},
    {UNI_UdfLE_04, "Trave Colonna Scarpa", 3, F_SuColonna | F_FlagCeLe},
    {UNI_UdfLE_05, "Trave Trave Scarpa", 3, F_TraveTrave | F_FlagCeLe},
    {UNI_UdfLE_06, "Arcareccio Colonna Appoggio", 4, F_EntrambiLati | F_InTesta | F_FlagCeLe},
    {UNI_UdfLE_07, "Arcareccio Trave Apooggio", 4, F_EntrambiLati | F_TraveTrave | F_FlagCeLe},
    {UNI_UdfLE_08, "Piastra di base", 1, F_FlagCeLe},
    {UNI_UdfLE_09, "Trave Colonna Scarpa", 3, F_SuColonna | F_FlagCeLe},
    {UNI_UdfLE_10, "Trave Trave Scarpa", 3, F_TraveTrave | F_FlagCeLe},
    {UNI_UdfLE_11, "Arcareccio Colonna Appoggio", 4, F_EntrambiLati | F_InTesta | F_FlagCeLe},
    {UNI_UdfLE_12, "Arcareccio Trave Apooggio", 4, F_EntrambiLati | F_TraveTrave | F_FlagCeLe},
    {UNI_UdfLE_13, "Trave Trave Inserto", 0, F_TraveTrave | F_FlagCeLe},
    {UNI_UdfLE_14, "Travi Colonna Inserto", 0, F_EntrambiLati | F_SuColonna | F_FlagCeLe},
    {UNI_UdfLE_15, "Piastra di base con bicchiere", 2, F_FlagCeLe},
    {UNI_UdfLE_16, "Trave Colonna Piastra di base", 1, F_SuColonna | F_FlagCeLe},
    {UNI_UdfLE_17, "Colonna Trave Inserto", 0, F_FlagCeLe},
    {UNI_UdfLE_18, "Colonna Trave Squadretta", 0, F_FlagCeLe},
    {UNI_UdfLE_19, "Colonna Trave con bicchiere", 2, F_SuColonna | F_FlagCeLe},
    {UNI_UdfLE_20, "Trave Trave con bicchiere", 2, F_TraveTrave | F_FlagCeLe},
    {UNI_UdfLE_21, "Piastra di base con bicchiere", 2, F_FlagCeLe},
    {UNI_UdfLE_22, "Colonna Trave con bicchiere", 2, F_SuColonna | F_FlagCeLe},
    {UNI_UdfLE_23, "Trave Trave con bicchiere", 2, F_TraveTrave | F_FlagCeLe},
    {UNI_UdfLE_24, "Trave Trave Piastra di base", 1, F_TraveTrave | F_FlagCeLe},
    {UNI_UdfLE_25, "Trave Colonna Inserto", 5, F_FlagCeLe},
    {UNI_UdfLE_26, "Trave Colonna Inserto", 5, F_FlagCeLe},
    {UNI_UdfTU_01, "Piastra di base", 13, 0},
    {UNI_UdfTU_02, "Colonna Colonna Flangia", 14, 0},
    {UNI_UdfTU_03, "Trave Trave Flangia", 14, F_TraveTrave},
};

uint8_t FamigliaDaNome(int k)
{
    if (k == UNI_none)
        return 0;
    if (k <= UNI_UdfTM_49)
        return 1;
    if (k <= UNI_UdfCE_29)
        return 2;
    if (k <= UNI_UdfLE_39)
        return 3;
    return 4;
}

std::array<TUdf_Dati_DefUnione, NumTipiUnione> Costruisci()
{
    std::array<TUdf_Dati_DefUnione, NumTipiUnione> t{};
    for (int k = 0; k < NumTipiUnione; ++k)
        t[static_cast<std::size_t>(k)].Famiglia = FamigliaDaNome(k);
    t[UNI_none].Descrizione = "Nessuna unione";
    static constexpr int Primo[] = {0, UNI_UdfTM_01, UNI_UdfCE_01, UNI_UdfLE_01, UNI_UdfTU_01};
    static constexpr const char* Prefisso[] = {"", "udf_tm_c", "udfce_", "udfle_", "udftu_"};
    for (const auto& r : Definite) {
        auto& d = t[r.k];
        d.EntrambiLati = r.flag & F_EntrambiLati;
        d.SuColonna = r.flag & F_SuColonna;
        d.InTesta = r.flag & F_InTesta;
        d.TraveTrave = r.flag & F_TraveTrave;
        d.ConControvento = r.flag & F_ConControvento;
        d.FlagCeLe = r.flag & F_FlagCeLe;
        d.Numero = static_cast<uint8_t>(r.k - Primo[d.Famiglia] + 1);
        d.CasoProgettista = r.caso;
        char n[8];
        std::snprintf(n, sizeof n, "%02d", d.Numero);
        d.Disegno = std::string(Prefisso[d.Famiglia]) + n + ".bmp";
        d.Descrizione = r.descrizione;
    }
    return t;
}

} // namespace

const std::array<TUdf_Dati_DefUnione, NumTipiUnione>& DefUnioni()
{
    static const auto tabella = Costruisci();
    return tabella;
}

const TUdf_Dati_DefUnione& DefUnione(TEnumUnioni k)
{
    if (k >= NumTipiUnione)
        vantor::LanciaRangeError(k, 0, NumTipiUnione - 1);
    return DefUnioni()[k];
}

const std::string& SiglaFamiglia(uint8_t famiglia)
{
    static const std::array<std::string, 5> sigle = {"--", "TM", "CE", "LE", "TU"};
    if (famiglia >= sigle.size())
        vantor::LanciaRangeError(famiglia, 0, 4);
    return sigle[famiglia];
}

} // namespace udf
