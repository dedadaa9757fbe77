#pragma once
// The vocabulary of the drawing layers and the one record of drawing
// preferences that every drawing consults: the 98 layers with their names,
// default colours (AutoCAD colour index) and line weights (mm, 0 = default),
// and the preferences with their user-wide file (version 21, 5,335 bytes) and
// the two project options of the working file ".Preferenze_Graficizzazione".
// It sits here, under every drawing, so that the check-data drawings (the
// balcony scheme) name their layers from the same table as the others.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace checkdata {

enum TGestDatLayer : uint8_t {
    GDL_Liv_0 = 0,
    GDL_LIV_TITOLI = 1,
    GDL_LIV_TESTATA = 2,
    GDL_LIV_CONTORNI = 3,
    GDL_LIV_FERRIPIL = 4,
    GDL_LIV_AMMORS = 5,
    GDL_LIV_QUOTE = 6,
    GDL_LIV_SEZIONI = 7,
    GDL_LIV_STAFFE = 8,
    GDL_LIV_STAFFEQ = 9,
    GDL_LIV_FERRIQ = 10,
    GDL_LIV_ASSI = 11,
    GDL_LIV_SEPARA_FERRI = 12,
    GDL_LIV_TESTI = 13,
    GDL_LIV_TABELLA = 14,
    GDL_LIV_TRA_DIRITTIS_ESP = 15,
    GDL_LIV_TRA_DIRITTIS_IMP = 16,
    GDL_LIV_TRA_DIRITTII_ESP = 17,
    GDL_LIV_TRA_DIRITTII_IMP = 18,
    GDL_LIV_TRA_MONCONI_ESP = 19,
    GDL_LIV_TRA_MONCONI_IMP = 20,
    GDL_LIV_TRA_SAGOMATI_ESP = 21,
    GDL_LIV_TRA_SAGOMATI_IMP = 22,
    GDL_LIV_TRA_FERPAR_ESP = 23,
    GDL_LIV_TRA_FERPAR_IMP = 24,
    GDL_LIV_PIL_ARM_LONG_ESP = 25,
    GDL_LIV_PIL_ARM_LONG_IMP = 26,
    GDL_LIV_PIL_LEGATURE = 27,
    GDL_LIV_PAR_ORIZ_ESP = 28,
    GDL_LIV_PAR_ORIZ_IMP = 29,
    GDL_LIV_PAR_ORIZINF_ESP = 30,
    GDL_LIV_PAR_ORIZINF_IMP = 31,
    GDL_LIV_PAR_VERT_ESP = 32,
    GDL_LIV_PAR_VERT_IMP = 33,
    GDL_LIV_PAR_LEGATURE = 34,
    GDL_LIV_PAR_PosFerri = 35,
    GDL_LIV_PAR_Ferri = 36,
    GDL_LIV_PAR_TelaiAcc = 37,
    GDL_LIV_SERquote = 38,
    GDL_LIV_SERretic = 39,
    GDL_LIV_SERcls = 40,
    GDL_LIV_SERcorr = 41,
    GDL_LIV_SERpiat = 42,
    GDL_LIV_SERmonc = 43,
    GDL_LIV_SERmart = 44,
    GDL_LIV_SERparete = 45,
    GDL_LIV_SERpuntelli = 46,
    GDL_liv_Sol_Fer_Esp = 47,
    GDL_liv_Sol_Fer_Imp = 48,
    GDL_liv_Sol_Sim = 49,
    GDL_liv_Sol_fb = 50,
    GDL_liv_Sol_Consol = 51,
    GDL_liv_Pig = 52,
    GDL_liv_FiliFissi = 53,
    GDL_liv_tra = 54,
    GDL_liv_pil = 55,
    GDL_liv_pla = 56,
    GDL_liv_pla_inf = 57,
    GDL_liv_pla_ucs = 58,
    GDL_liv_pla_Fer_d1 = 59,
    GDL_liv_pla_Fer_d2 = 60,
    GDL_liv_pla_ZonaCrit = 61,
    GDL_liv_pli = 62,
    GDL_liv_sca = 63,
    GDL_liv_par = 64,
    GDL_liv_Trv = 65,
    GDL_liv_bal = 66,
    GDL_liv_bal_f = 67,
    GDL_liv_Bal_Sim = 68,
    GDL_LIV_PAR_CuciScuci = 69,
    GDL_LIV_PAR_CucitureFRP = 70,
    GDL_LIV_PAR_CerchiatureEsterneFRP = 71,
    GDL_LIV_PAR_RinforzoFRP = 72,
    GDL_LIV_PAR_NumerazioneRinforzoFRP = 73,
    GDL_LIV_PAR_ReteFRP = 74,
    GDL_LIV_RinforzoFRP_Taglio = 75,
    GDL_LIV_RinforzoFRP_Long = 76,
    GDL_LIV_RinforzoAcc_Taglio = 77,
    GDL_LIV_RinforzoAcc_Long = 78,
    GDL_LIV_TAcc_SiArDia_Long_ESP = 79,
    GDL_LIV_TAcc_SiArDia_Long_IMP = 80,
    GDL_LIV_TAcc_SiArDia_Trasv_ESP = 81,
    GDL_LIV_TAcc_SiArDia_Trasv_Imp = 82,
    GDL_LIV_PAR_ContFori_ESP = 83,
    GDL_LIV_PAR_ContFori_IMP = 84,
    GDL_LIV_VuVID_Sez = 85,
    GDL_LIV_VuVID_ArmLong = 86,
    GDL_LIV_VuVID_ArmTrasv = 87,
    GDL_LIV_VuVID_Pali = 88,
    GDL_LIV_Dulma_AllFond = 89,
    GDL_LIV_Dulma_AllTra = 90,
    GDL_LIV_Dulma_RinfInfTra = 91,
    GDL_LIV_Dulma_RinfTra = 92,
    GDL_LIV_Dulma_NervTra = 93,
    GDL_LIV_PAR_ARM_INCL = 94,
    GDL_liv_Sol_Tra_Leg = 95,
    GDL_LIV_PAR_RinforzoCAM = 96,
    GDL_LIV_PAR_NumerazioneRinforzoCAM = 97,
};
inline constexpr int kNumLivelliDisegno = 98;

struct TGDL_DatiLiv {
    const char* Nome;
    int Colore;
    float Spessore; // mm; 0 the default weight
};

inline constexpr std::array<TGDL_DatiLiv, kNumLivelliDisegno> LivelliPredefiniti = {{
    TGDL_DatiLiv{"0", 7, 0.0f},
    TGDL_DatiLiv{"TITOLI", 7, 0.0f},
    TGDL_DatiLiv{"TESTATA", 7, 0.0f},
    TGDL_DatiLiv{"CONTORNI", 7, 0.0f},
    TGDL_DatiLiv{"FERRIPIL", 6, 0.0f},
    TGDL_DatiLiv{"AMMORSAMENTI", 13, 0.05f},
    TGDL_DatiLiv{"Quote", 7, 0.05f},
    TGDL_DatiLiv{"SEZIONI", 7, 0.0f},
    TGDL_DatiLiv{"STAFFE", 5, 0.0f},
    TGDL_DatiLiv{"QUOTE_STAFFE", 7, 0.05f},
    TGDL_DatiLiv{"QUOTE_FERRI", 7, 0.05f},
    TGDL_DatiLiv{"ASSI", 7, 0.0f},
    TGDL_DatiLiv{"SEPARA_FERRI", 7, 0.0f},
    TGDL_DatiLiv{"TESTI", 7, 0.0f},
    TGDL_DatiLiv{"TABELLA", 7, 0.0f},
    TGDL_DatiLiv{"TRA_DIRITTI_SUP_ESP", 1, 0.4f},
    TGDL_DatiLiv{"TRA_DIRITTI_SUP", 1, 0.0f},
    TGDL_DatiLiv{"TRA_DIRITTI_INF_ESP", 1, 0.4f},
    TGDL_DatiLiv{"TRA_DIRITTI_INF", 1, 0.0f},
    TGDL_DatiLiv{"TRA_MONCONI_ESP", 1, 0.4f},
    TGDL_DatiLiv{"TRA_MONCONI", 1, 0.0f},
    TGDL_DatiLiv{"TRA_SAGOMATI_ESP", 1, 0.4f},
    TGDL_DatiLiv{"TRA_SAGOMATI", 1, 0.0f},
    TGDL_DatiLiv{"TRA_FERRI_PARETE_ESP", 3, 0.4f},
    TGDL_DatiLiv{"TRA_FERRI_PARETE", 3, 0.0f},
    TGDL_DatiLiv{"ARM_LONG_ESP", 1, 0.4f},
    TGDL_DatiLiv{"ARM_LONG", 1, 0.0f},
    TGDL_DatiLiv{"LEGATURE", 3, 0.13f},
    TGDL_DatiLiv{"PAR_ORIZ_ESP", 1, 0.4f},
    TGDL_DatiLiv{"PAR_ORIZ", 1, 0.0f},
    TGDL_DatiLiv{"PAR_ORIZINF_ESP", 1, 0.4f},
    TGDL_DatiLiv{"PAR_ORIZINF", 1, 0.0f},
    TGDL_DatiLiv{"PAR_VERT_ESP", 1, 0.4f},
    TGDL_DatiLiv{"PAR_VERT", 1, 0.0f},
    TGDL_DatiLiv{"PAR_LEGATURE", 3, 0.13f},
    TGDL_DatiLiv{"PAR_POSFERRI", 5, 0.0f},
    TGDL_DatiLiv{"PAR_ARMATURA", 1, 0.0f},
    TGDL_DatiLiv{"PAR_TELAIO_ACCIAIO", 5, 0.0f},
    TGDL_DatiLiv{"SER_ECM_Quote", 7, 0.4f},
    TGDL_DatiLiv{"SER_ECM_Reticolari", 1, 0.05f},
    TGDL_DatiLiv{"SER_ECM_Cls", 8, 0.13f},
    TGDL_DatiLiv{"SER_ECM_Correnti", 5, 0.4f},
    TGDL_DatiLiv{"SER_ECM_Piatto", 195, 0.13f},
    TGDL_DatiLiv{"SER_ECM_Monconi", 210, 0.05f},
    TGDL_DatiLiv{"SER_ECM_Martelli", 15, 0.05f},
    TGDL_DatiLiv{"SER_ECM_Parete", 125, 0.05f},
    TGDL_DatiLiv{"SER_ECM_Puntelli", 7, 0.05f},
    TGDL_DatiLiv{"SOLAI_FERRI_ESP", 1, 0.4f},
    TGDL_DatiLiv{"SOLAI_FERRI_IMP", 1, 0.0f},
    TGDL_DatiLiv{"SOLAI_SIMBOLO", 13, 0.15f},
    TGDL_DatiLiv{"SOLAI_FERRI_BORDI", 7, 0.15f},
    TGDL_DatiLiv{"SOLAI_CONSOLIDAMENTO", 4, 0.4f},
    TGDL_DatiLiv{"Pignatte", 7, 0.0f},
    TGDL_DatiLiv{"FILIFISSI", 3, 0.8f},
    TGDL_DatiLiv{"Travi", 1, 0.18f},
    TGDL_DatiLiv{"Pilastri", 6, 0.4f},
    TGDL_DatiLiv{"Platee", 7, 0.0f},
    TGDL_DatiLiv{"PLATEE_INF", 1, 0.0f},
    TGDL_DatiLiv{"PLATEE_UCS", 1, 0.15f},
    TGDL_DatiLiv{"PLATEE_FERRI_D1", 1, 0.4f},
    TGDL_DatiLiv{"PLATEE_FERRI_D2", 2, 0.4f},
    TGDL_DatiLiv{"PLATEE_ZONE_CRITICHE", 1, 0.0f},
    TGDL_DatiLiv{"Plinti", 6, 0.0f},
    TGDL_DatiLiv{"SCALE", 4, 0.0f},
    TGDL_DatiLiv{"Pareti", 5, 0.4f},
    TGDL_DatiLiv{"TRAVETTI", 7, 0.35f},
    TGDL_DatiLiv{"Balconi", 13, 0.05f},
    TGDL_DatiLiv{"BALCONI_FERRI", 13, 0.4f},
    TGDL_DatiLiv{"BALCONI_SIMBOLO", 7, 0.0f},
    TGDL_DatiLiv{"Cuci-Scuci", 1, 0.0f},
    TGDL_DatiLiv{"Cuciture con FRP", 106, 0.0f},
    TGDL_DatiLiv{"Cerchiature esterne con FRP", 253, 0.0f},
    TGDL_DatiLiv{"Rinforzo con FRP", 253, 0.0f},
    TGDL_DatiLiv{"Numerazione Rinforzo FRP", 1, 0.0f},
    TGDL_DatiLiv{"Rete in FRP", 106, 0.0f},
    TGDL_DatiLiv{"FRPTaglio", 122, 0.0f},
    TGDL_DatiLiv{"FRPLong", 134, 0.4f},
    TGDL_DatiLiv{"RinfAccTaglio", 12, 0.0f},
    TGDL_DatiLiv{"RinfAccLong", 14, 0.4f},
    TGDL_DatiLiv{"TRA_ACC_LONG_ESP", 6, 0.4f},
    TGDL_DatiLiv{"TRA_ACC_LONG", 6, 0.4f},
    TGDL_DatiLiv{"TRA_ACC_TRASV_ESP", 5, 0.4f},
    TGDL_DatiLiv{"TRA_ACC_TRASV", 5, 0.4f},
    TGDL_DatiLiv{"PAR_ConFori_ESP", 10, 0.4f},
    TGDL_DatiLiv{"PAR_ConFori", 10, 0.4f},
    TGDL_DatiLiv{"Dulma_Sez", 4, 0.0f},
    TGDL_DatiLiv{"Dulma_ArmLong", 1, 0.0f},
    TGDL_DatiLiv{"Dulma_ArmTrasv", 5, 0.0f},
    TGDL_DatiLiv{"Dulma_Pali", 3, 0.0f},
    TGDL_DatiLiv{"Dulma_AllFond", 4, 0.0f},
    TGDL_DatiLiv{"Dulma_AllTra", 40, 0.0f},
    TGDL_DatiLiv{"Dulma_RinfInfTra", 114, 0.0f},
    TGDL_DatiLiv{"Dulma_RinfTra", 201, 0.0f},
    TGDL_DatiLiv{"Dulma_NervTra", 233, 0.0f},
    TGDL_DatiLiv{"PAR_INCL", 1, 0.0f},
    TGDL_DatiLiv{"SOLAI_Travetti_Legno", 7, 0.0f},
    TGDL_DatiLiv{"Rinforzo con CAM", 0, 0.0f},
    TGDL_DatiLiv{"Numerazione Rinforzo con CAM", 1, 0.0f},
}};

// The trimmed name of a layer of the table. A number outside 0..97 is a
// range error (never an empty name written into a drawing).
std::string NomeLivelloDisegno(TGestDatLayer livello);
std::string NomeLivelloDisegno(int livello);
// The table's entry of a layer, range-checked the same way.
const TGDL_DatiLiv& DatiLivelloDisegno(int livello);

// One layer of the preferences: name (at most 40 single-byte characters),
// colour index and line weight in mm.
struct TPreferenzeGraficizzazioneLivDat {
    std::string Nome;
    int32_t Col = 7;
    float Spe = 0;
    bool operator==(const TPreferenzeGraficizzazioneLivDat&) const = default;
};

inline constexpr int32_t kVersionePreferenzeGraficizzazione = 21;
inline constexpr std::size_t kDimensionePreferenzeGraficizzazione = 5335;
inline constexpr const char* kFilePreferenzeGraficizzazione = "Preferenze_Graficizzazione.dat";
inline constexpr const char* kSuffissoPreferenzeProgetto = ".Preferenze_Graficizzazione";

struct TPreferenzeGraficizzazione {
    int32_t Versione = 21;
    int32_t Telai_Scala = 50;
    uint8_t Telai_NumRighe = 1;
    int32_t Telai_PercTesto = 100;
    bool VisSezioniTravi = true;
    bool VisSezioniInCampata = true;
    bool AmmorsamentiMonconi = true;
    uint8_t LungAmmorsamentoMonconi = 10;
    float FattIngrSezTelai = 1.0f;
    bool QuotePilSupAllineati = true;
    bool VisCodiceSezione = false;
    bool NumTotaleStaffe = false;
    bool UsaFiloFissoAsteAggiunte = true;
    bool VisRighePosizioniFerri = false;
    bool TraviOrtogonaliFondazione = false; // project file
    bool TraviOrtogonaliElevazione = false; // project file
    float TelSpezzaSeDyMax = 10.0f;
    int32_t Pilastrate_Scala = 50;
    uint8_t Pilastrate_NumRighe = 1;
    int32_t Pilastrate_PercTesto = 100;
    bool SeparaFerriRichiamoPil = false;
    float FattIngrSezPil = 1.0f;
    uint8_t AmmorsAncIntermPil = 60;
    bool DisegnaNodo = true;
    bool DiamDiversiFerriRichiamo = false;
    int32_t Plinti_Scala = 25;
    uint8_t Plinti_NumRighe = 1;
    int32_t Pali_Scala = 50;
    uint8_t Pali_NumRighe = 1;
    int32_t ArchiTravi_Scala = 50;
    uint8_t ArchiTravi_NumRighe = 1;
    int32_t DistinteFerri_Scala = 50;
    uint8_t DistinteFerri_NumRighe = 4;
    int32_t Pareti_Scala = 50;
    uint8_t Pareti_NumRighe = 1;
    int32_t Pareti_PercTesto = 100;
    int32_t Solai_Scala = 50;
    uint8_t Solai_NumRighe = 1;
    int32_t Carpenterie_Scala = 50;
    uint8_t Carpenterie_NumRighe = 1;
    int32_t Balconi_Scala = 50;
    uint8_t Balconi_NumRighe = 1;
    int32_t FRPTravi_Scala = 50;
    uint8_t FRPTravi_NumRighe = 1;
    int32_t FRPPilastri_Scala = 50;
    uint8_t FRPPilastri_NumRighe = 1;
    int32_t TraviAccoppiamento_Scala = 50;
    uint8_t TraviAccoppiamento_NumRighe = 1;
    int32_t PaDissipative_Scala = 50;
    uint8_t PaDissipative_NumRighe = 1;
    int32_t Consolidamenti_Scala = 50;
    uint8_t Consolidamenti_NumRighe = 1;
    bool CambioFoglioPerPiano = false;
    uint8_t PosizioneIntestazione = 0; // 0 "Superiore", 1 "Inferiore"
    int32_t VersioneCad = 2000;
    // Without a printer to ask, an A4 sheet with 10 mm margins.
    float LarghezzaFoglio = 210, AltezzaFoglio = 297;
    float MargineSx = 10, MargineDx = 10, MargineSup = 10, MargineInf = 10;
    bool ScalaSeNonEntra = true;
    bool StampaIntestazione = true;
    bool ScalaReale = false;
    bool CalcoloAutomaticoRighe = true;
    bool AnteprimaFoglio = false;
    bool MarcatoriPiegatura = false;
    bool ImpaginaPerPiano = false;
    std::string NomeStampante; // at most 255 single-byte characters
    std::string NomeFoglio;    // at most 100
    uint8_t Orientamento = 0;  // 0 "Verticale", 1 "Orizzontale"
    int32_t FormatoLivelli = 2;
    std::array<TPreferenzeGraficizzazioneLivDat, kNumLivelliDisegno> Livelli;
    bool BalconiAgganciatiATrave = true;
    bool IntestazioneInTuttiIFogli = false;
    uint8_t AmmorsAncIntermPareti = 60;
    float LungCommercialeBarre = 1140.0f;
    bool AncoraggioInFondazione = true;
    bool SeparaFerriRichiamoPareti = true;
    bool AncoraggioElemInferiore = false;
    bool EstendiIntradossoFondazione = false;
    uint8_t ArmaturaConsolidamentoTravi = 0;
    uint8_t ArmaturaConsolidamentoPilastri = 0;
    bool Tbs1FondiMonconiInferiori = false;

    TPreferenzeGraficizzazione();
    bool operator==(const TPreferenzeGraficizzazione&) const = default;
};

// The program's one record (the drawing context of a test may hold its own).
TPreferenzeGraficizzazione& PreferenzeGraficizzazione();

void ImpostaLivelliPredefiniti(TPreferenzeGraficizzazione& Pref);
void ImpostaPreferenzeGraficizzazionePredefinite(TPreferenzeGraficizzazione& Pref);

// What a load found: the messages shown to the user (a short or damaged
// file), empty when the file read whole or was missing.
struct TEsitoPreferenzeGraficizzazione {
    bool fileUtenteLetto = false;
    std::string messaggio;
};

// Resets Pref to the defaults, then reads `cartellaUtente`/
// "Preferenze_Graficizzazione.dat" (the user's settings folder, beside
// OpzProg.dat) and, when Base is not empty, Base + ".Preferenze_Graficizzazione".
// A file that ends early keeps the fields read before the end, the rest at
// their defaults, and tells the user once through vantor::dialoghi(); it
// never throws out of a load for a damaged file.
TEsitoPreferenzeGraficizzazione LeggiPreferenzeGraficizzazione(TPreferenzeGraficizzazione& Pref,
                                                               const std::filesystem::path& cartellaUtente,
                                                               const std::string& Base);
// Writes version 21 (5,335 bytes) through a temporary file renamed over the
// old one, and the project file when Base is not empty. EErroreIO on failure.
void SalvaPreferenzeGraficizzazione(const TPreferenzeGraficizzazione& Pref,
                                    const std::filesystem::path& cartellaUtente, const std::string& Base);
// The bytes of the user-wide file.
std::string ImmaginePreferenzeGraficizzazione(const TPreferenzeGraficizzazione& Pref);

// Exchanges a layer's colour and weight (hundredths of mm) by its name with
// a layer dialog. A colour outside 16 bits is a range error.
void ScambiaDatiLivelloPerNome(TPreferenzeGraficizzazione& Pref, bool Leggi, const std::string& Nome,
                               float& Spessore, int16_t& Colore);

} // namespace checkdata
