#pragma once
// The general report's data record `TOvrum` with its sub-records, the import
// log, the work-folder names, and the small routines the report's chapters
// call: combination counts, the load-case symbols of the combination
// tables, the cached section type, the fitting of the header picture.
//
// Texts are short strings of a fixed capacity in the data file: they are
// kept here as UTF-8 and cut to their capacity (in Windows-1252 characters)
// when they are assigned through `Corta` and again when they are written,
// so a longer text never passes its field. Multi-line texts are line lists
// (one short string per line, the editor's empty last line included).
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/corlin/Sef_upreparainviluppi_tipi.h"
#include "platform/nubrel/Azvento_struttdati.h"
#include "platform/nubrel/Carneve_struttdati.h"
#include "platform/nubrel/Inputmovra_deftipi.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Grafica.h"
#include "platform/vantor/Strutture.h"
#include "platform/vantor2/Strati.h"
#include "platform/vantor2/Tipologie.h"
#include "report/results/URelazione_Calcolo.h"

namespace nubrel {
class TInputMovra;
}
namespace vantor2 {
class TEditorMaterialiDialog;
}

namespace ovrum {

// A text cut to the capacity of its short string (N characters of
// Windows-1252; a character outside it counts as one, written as "?").
std::string Corta(const std::string& testo, int capacita);
// The lines of a text box as they fit a line list of that capacity: a
// longer line goes on over the following lines, broken at its last space
// within the capacity (the space becomes the break: the chapters join
// the lines with one space again), or at the capacity inside a word with
// no space. No character is lost.
std::vector<std::string> RigheNelCampo(const std::vector<std::string>& righe, int capacita);
// The lines of a text box as a line list: RigheNelCampo, then the empty
// last element the editor keeps.
std::vector<std::string> ListaRighe(const std::vector<std::string>& righe, int capacita);

// Capacities of the record's short strings and line lists.
namespace cap {
inline constexpr int Oggetto = 73, Testo = 73, Confini = 65, Reti = 70, Interf = 68, DescrLiv = 45, DescrSez = 43,
                     DescrAzione = 43, DescrAltro = 44, DescrSoftware = 38, DescrVista = 45;
}

struct TImpostazioni {
    bool Header = false, Footer = false, InsSomm = false;
    float MargSup = 0, MargInf = 0, MargSx = 0, MargDx = 0;
    std::string IntSup, IntInf;          // 50, 50
    uint8_t CarCap = 0, CarPar = 0, CarText = 0, CarTab = 0;
    bool HeadFoot1pag = false;
    uint8_t indiceCar = 0;
    std::string Carattere;               // 50
    uint8_t ColoreTesto = 0;
    uint32_t ColoreRiemp = 0;
    bool PresTB = false, PresIntest = false;
    double Data = 0;                     // TDate
    std::string Immagine;                // 250
    bool operator==(const TImpostazioni&) const = default;
};

struct TLocalizzazione {
    std::string Comune;                  // 200
    float Long = 0, Lat = 0;
    std::string Provincia;               // 50
    std::string Indirizzo;               // 200
    std::string Foglio, Particella, Sub; // 20 each
    bool operator==(const TLocalizzazione&) const = default;
};

struct TSoggetti {
    std::string Committente, Ind_Comm, Citta_Comm, Prov_Comm, Tel_Comm;
    std::string Progettista, Qual_Prog, Ind_Prog, Citta_Prog, Prov_Prog, Tel_Prog;
    std::string Calcolatore, Qual_Calc, Ind_Calc, Citta_Calc, Prov_Calc, Tel_Calc;
    std::string Direttore, Qual_Dir, Ind_Dir, Citta_Dir, Prov_Dir, Tel_Dir;
    bool operator==(const TSoggetti&) const = default;
};

struct TTipoCostruzione {
    bool EdificioIsolato = false, EdificioEsistente = false;
    uint8_t indTipoStrutt = 0;
    std::string TipoStrutt;              // 200
    uint8_t indTipoEdificio = 0;
    std::string TipoEdificio;            // 200
    uint8_t indTipoStrutturale = 0;
    std::string TipoStrutturale;         // 200
    uint8_t indModCollasso = 0;
    std::string ModCollasso;             // 200
    bool operator==(const TTipoCostruzione&) const = default;
};

// The views of the geometric description (levels, elevations, sections,
// axonometric and other views): each its text, its name and its picture.
struct TLivelli {
    std::vector<std::string> Descr;      // line list of 45
    std::string NomeLiv;                 // 255
    std::string Immagine;                // 250
    bool operator==(const TLivelli&) const = default;
};
struct TProspetti {
    std::vector<std::string> Descr;      // 45
    std::string NomeProsp;               // 255
    std::string Immagine;                // 250
    bool operator==(const TProspetti&) const = default;
};
struct TSez {
    std::vector<std::string> Descr;      // 43
    std::string NomeSez;                 // 255
    std::string Immagine;                // 250
    bool operator==(const TSez&) const = default;
};
struct TAss {
    std::vector<std::string> Descr;      // 43
    std::string NomeAss;                 // 255
    std::string Immagine;                // 250
    bool operator==(const TAss&) const = default;
};
struct TDescrGeomAltro {
    std::vector<std::string> Descr;      // 43
    std::string NomeAltro;               // 255
    std::string Immagine;                // 250
    bool operator==(const TDescrGeomAltro&) const = default;
};

struct TDescrGeom {
    static constexpr int MaxViste = 30;
    int32_t NumeroLiv = 0;
    vantor::TVetInteger NumLineeLiv;
    int32_t NumeroSez = 0;
    vantor::TVetInteger NumLineeSez;
    int32_t NumeroAss = 0;
    vantor::TVetInteger NumLineeAss;
    int32_t NumeroAltro = 0;
    vantor::TVetInteger NumLineeAltro;
    std::string Larg, Lung, Alt;         // 10 each
    std::array<TLivelli, MaxViste> Liv{};
    std::array<TProspetti, 4> Prosp{};
    std::array<TSez, MaxViste> Sez{};
    std::array<TAss, MaxViste> Ass{};
    std::array<TDescrGeomAltro, MaxViste> Altro{};
    std::string NomeAltro;               // 50
    bool operator==(const TDescrGeom&) const = default;
};

struct TConfini {
    std::vector<std::string> DescrNord, DescrSud, DescrEst, DescrOvest; // 65
    bool operator==(const TConfini&) const = default;
};

struct TDescrInterf {
    std::vector<std::string> Descr;      // 68
    std::string NomeInterf;              // 50
    bool operator==(const TDescrInterf&) const = default;
};

struct TInterferenze {
    static constexpr int MaxInterf = 30;
    int32_t NumInterf = 0;
    vantor::TVetInteger NumLineeInterf;
    std::vector<std::string> DescrGas, DescrAcqua, DescrElettr, DescrTel, DescrFogne; // 70
    std::array<TDescrInterf, MaxInterf> Interf{};
    bool operator==(const TInterferenze&) const = default;
};

struct TCarMateriali {
    static constexpr int NumMiscele = 10;
    bool UsatoCls = false, UsatoAccCls = false, UsatoAccCarp = false, UsatoLegno = false, UsatoMur = false;
    int32_t Materiali_PERSO = 0;
    std::array<std::string, NumMiscele> KMod{};          // 10
    uint8_t ClasseServizioLegno = 0;
    bool PresMaltaForte = false, PresMaltaAllet = false;
    std::string CemIdrNormMin, CemIdrNormMax, SabbiaMalta, ResCompr, MaltaPremis, AcquaMaltaMin, AcquaMaltaMax; // 50
    std::array<std::string, NumMiscele> TipoCemento{}, Cemento{};                     // 100
    std::array<std::string, NumMiscele> SabbiaCongl{}, Ghiaia{}, AcquaCongl{}, classeEspo{}, dimMaxAgg{}; // 50
    bool operator==(const TCarMateriali&) const = default;
};

struct TVitaUtile {
    uint8_t indice = 0;
    std::string Vita, Descr;             // 255, 255
    int32_t Valore = 0;
    bool operator==(const TVitaUtile&) const = default;
};

struct TTemperatura {
    bool ValoriDefault = false;
    float TempIni = 0;
    uint8_t Stagione = 0;
    float TempMax = 0, TempMin = 0, TempInt = 0, TempEst = 0;
    bool TempEstDefault = false;
    float TempAria = 0;
    uint8_t FattAssorb = 0, Esposizione = 0;
    bool Interrato = false;
    uint8_t Prof = 0;
    bool operator==(const TTemperatura&) const = default;
};

struct TAzioneSismica {
    double FattStrutt = 0;
    uint8_t SuoloFond = 0;
    double CoeffVisc = 0, FattAmpl = 0, AliqSismSLU = 0;
    float CoeffProt = 0, FattImp = 0;
    double AliqSismSLD = 0, CoeffQ0 = 0, CoeffQz = 0;
    int32_t CatTopo = 0;
    bool operator==(const TAzioneSismica&) const = default;
};

struct TCaricoNeve {
    bool Neve = false;
    std::string FileNeve;                // 255
    nubrel::TNeve RNeve;
    std::vector<std::string> DescrNeve;  // 43
    std::string Immagine_1, Immagine_2;  // 250
    bool operator==(const TCaricoNeve&) const = default;
};

struct TAzioneVento {
    bool Vento = false;
    nubrel::TVento RVento;
    std::string FileVento;
    std::vector<std::string> DescrVento;
    std::string Immagine_1, Immagine_2;
    bool operator==(const TAzioneVento&) const = default;
};

struct TAzioneTermica {
    bool AzTerm = false;
    TTemperatura RAzTerm;
    std::string FileAzTerm;
    std::vector<std::string> DescrAzTerm;
    std::string Immagine_1, Immagine_2;
    bool operator==(const TAzioneTermica&) const = default;
};

struct TAzioni {
    TCaricoNeve CarNeve;
    TAzioneVento AzVento;
    TAzioneTermica AzTerm;
    TAzioneSismica AzSism;
    bool StampaCarNeve = false, StampaAzVento = false, StampaAzTerm = false, StampaAzSism = false;
    std::vector<std::string> DescrAzAltro; // 44
    std::string ImmAltro;                // 250
    std::string NomeAltro;               // 50
    bool operator==(const TAzioni&) const = default;
};

struct TInfoCodCalcolo {
    std::string NomeSoftware;            // 100
    std::string Vers;                    // 20
    std::string Prod, Indirizzo;         // 255
    std::vector<std::string> Descr;      // 38
    bool operator==(const TInfoCodCalcolo&) const = default;
};

struct TAllegati {
    static constexpr int NumForniti = 7;
    int32_t NumListaForn = 0;
    std::array<bool, NumForniti> TipoListaForn{};
    std::array<std::string, NumForniti> NomeTipoListaForn{}; // 200
    int32_t NumListaUtente = 0;
    std::vector<std::string> NomeTipoListaUtente;             // 200
    bool operator==(const TAllegati&) const = default;
};

struct TInDatiStrati {
    static constexpr int MaxColonne = 10;
    int32_t NColonne = 0;
    std::array<int32_t, MaxColonne> IndiceCol{};
    std::array<std::string, MaxColonne> Immagine{}; // 255
    std::string DottGeo;                            // 100
    bool operator==(const TInDatiStrati&) const = default;
};

struct TRisultati {
    static constexpr int MaxViste = 1000;
    std::array<std::string, MaxViste> ImmViste{};   // 20
    int32_t NumeroViste = 0;
    std::array<bool, MaxViste> selezionata{};
    vantor::TVetInteger NumLineeVis;
    std::array<std::vector<std::string>, MaxViste> DescrVis{}; // 45
    bool operator==(const TRisultati&) const = default;
};

struct TSLD {
    static constexpr int MaxTamp = 5;
    bool EseguiVerifica = false;
    std::string ValLim, IndiceTamp;      // 10, 10
    std::string DescrValLim;             // 200
    bool EseguiVerResistenza = false;
    int32_t NumTamp = 0;
    std::array<std::string, MaxTamp> NomeTamp{}; // 36
    std::array<std::string, MaxTamp> SLDDescr{}; // 200
    bool operator==(const TSLD&) const = default;
};

struct TVerGeo {
    bool Stampata = false;
    uint8_t indApproccio = 0;
    std::array<bool, 4> ElemPresente{};
    bool operator==(const TVerGeo&) const = default;
};

// A block kept as its bytes: the record keeps it whole and the data file
// writes it whole, its content is read only through its own package.
template <std::size_t N>
struct TBlocco {
    static constexpr std::size_t Dimensione = N;
    std::vector<uint8_t> B = std::vector<uint8_t>(N, 0);
    bool operator==(const TBlocco&) const = default;
};

// The municipalities with their coordinates (degrees): entry i of the three
// lists is one municipality; the names are the items of the site panel's
// municipality list. Read from the program's reference data, never stored
// in the data file.
struct TCoordComuni {
    static constexpr int MaxComuni = 8094;
    std::vector<std::string> Nome;       // 255 each
    std::vector<float> Lon, Lat;
    int Conteggio() const { return static_cast<int>(Nome.size()); }
    bool operator==(const TCoordComuni&) const = default;
};
// The table from a CSV of istat code, name, province, region, latitude,
// longitude (the reference data's "italian_municipalities.csv" when no
// file is given). A row without a name or with coordinates that are not
// numbers, or more rows than the table holds, throws EFileDanneggiato
// naming the row.
TCoordComuni LeggiCoordComuni(const std::filesystem::path& file = {});

// Element families to report, in the order of the print settings.
enum TElementoRelazione : int { ER_Travi, ER_Pilastri, ER_Pareti, ER_Platee, ER_Solai, ER_Plinti, ER_Pali, NumElementiRelazione };

// The identity of the data format, the data file's first field.
inline constexpr std::array<uint8_t, 16> GuidOvrum{0xBB, 0xA7, 0xF6, 0xC1, 0xF1, 0x1A, 0x24, 0x44,
                                                   0x9F, 0xE2, 0x10, 0xB8, 0x7B, 0x79, 0x28, 0x28};
inline constexpr int32_t VersioneOvrum = 4;

// The entries of a family's partial factors in `TOvrum::Coeff`.
enum TVoceCoeff : int {
    VC_G1ns = 0, VC_Qns = 1, VC_G1s = 2, VC_Qs = 3, VC_EG = 4, VC_EQ = 5, VC_E = 6, VC_G2ns = 13, VC_G2s = 14
};
inline constexpr int NumVociCoeff = 138;
inline constexpr int MaxPianiDestUso = 52;
// A storey's use category and its combination coefficients: ψ0, ψ1, ψ2
// of the other variable actions, then those of the thermal difference.
struct TDestUsoPiano {
    int32_t Categoria = 0;
    std::array<float, 3> Psi{}, PsiTermico{};
    bool operator==(const TDestUsoPiano&) const = default;
};

struct TOvrum {
    std::array<uint8_t, 16> GUID{};
    int32_t versione = 0;
    vantor::TNormativa normativa = vantor::TNormativa::Norm0;
    TImpostazioni Imp;
    std::vector<std::string> Oggetto;
    TLocalizzazione Loc;
    TSoggetti Sogg;
    TTipoCostruzione TipoCostr;
    TDescrGeom DescrGeom;
    TConfini Conf;
    TInterferenze Inter;
    std::vector<std::string> DescrCarGeo;
    TCarMateriali CarMat;
    TVitaUtile Vita;
    uint8_t indiceClasse = 0;
    std::string ClasseCostr;             // 255
    uint8_t ClasseDutt = 0;
    TAzioni Azioni;
    report::TStatiLimite SL;             // its own file beside the data file
    TInfoCodCalcolo InfoCodCalc;
    std::vector<std::string> TipoAnalisi;
    TAllegati Allegati;
    uint8_t MetVer = 0;
    std::array<bool, NumElementiRelazione> Elementi{};
    int32_t NumFili = 0;
    int32_t NumeroPiani = 0;
    vantor2::TDatiStrati Strati;
    // [fixed line 0..NumFili][storey 0..NumeroPiani]; row 0 stays empty.
    vantor::TMatInteger NumCol;
    std::vector<std::vector<bool>> BoolFondPres;
    TBlocco<1535> DatiSpettro;           // ag, F0, Tc* of each limit state (TGIS_DatiOut)
    TInDatiStrati Stratig;
    TCoordComuni CoorCom;                // not in the data file
    std::array<std::string, 10> Consistenza{}; // 100
    std::array<bool, 10> UsatoCls{}, UsatoAccArm{}, UsatoAccCarp{}, UsatoLegno{}, UsatoMuratura{};
    bool Importato = false;
    int32_t tipoStrutt = 0, tipoAnOrizz = 0, tipoAnVert = 0, tipoDiscr = 0;
    std::vector<std::string> TeoriaVerif, ConCarVal;
    TRisultati SommRisult;
    std::vector<std::string> Normative;
    std::vector<std::string> ModStrutt;  // in the data file from version 3
    std::array<uint8_t, 11> Solaio{};
    std::string extArch;                 // 3
    TSLD SLD;
    int32_t numFiliFissi = 0, NumPiani = 0, ZonaSismica = 0;
    int32_t NumCombFisse_SLV_SLC = 0, NumCombFisse_SLD_SLO = 0, NumCombFisse_SLE_Car = 0, NumCombFisse_SLE_Freq = 0,
            NumCombFisse_SLE_QPerm = 0;
    int32_t NumAzFisse_SLV_SLC = 0, NumAzFisse_SLD_SLO = 0, NumAzFisse_SLE_Car = 0, NumAzFisse_SLE_Freq = 0,
            NumAzFisse_SLE_QPerm = 0;
    int32_t numCombUt_SLV_SLC = 0, numCombUt_SLD_SLO = 0, numCombUt_SLE_Car = 0, numCombUt_SLE_Freq = 0,
            numCombUt_SLE_Qperm = 0;
    int32_t numAzUt = 0;
    float T1Calcolo = 0, C1Calcolo = 0, psi2 = 0, eccAccidentale = 0, percSismaSec = 0, CoeffGammaI = 0;
    uint8_t duttilita = 0;
    bool DorarSimultanei = false, eccentricitaSismaSec = false, DatiNormativa = false;
    bool Gerarchia_Resistenze_Progetta = false, Gerarchia_Resistenze_Verifica = false;
    bool FlagTraveFond = false, FlagPlatea = false, FlagPlintoDir = false, FlagPlintoPali = false;
    bool PGA = false, SismaZ_presente = false;
    std::string ValTravePiano, ValPilPiano; // 30
    std::vector<std::string> nomePianoGen, nomePianoNodo, nomePianoNodoMaster, nomePianoAsta, nomePianoMuro,
        nomePianoPla;                    // 20 each
    std::vector<std::string> FiliFissiPla;       // 100
    std::vector<std::string> NomePianoTraviConv; // 30
    vantor::TVetInteger DestinazioneUso;
    vantor::TMatInteger NodoInTraviConv, NodoFinTraviConv;
    nubrel::TTipoAnalisi TipoAnalisiOriz = nubrel::TTipoAnalisi::Statica, TipoAnalisiVert = nubrel::TTipoAnalisi::Statica;
    corlin::TNomeUtente nomeUtente;
    nubrel::TEsitoCalcolo EsitoCalcolo = nubrel::TEsitoCalcolo::Nessuno;
    corlin::TCoeffVer Coeff;
    TBlocco<sizeof(corlin::TDatiComb)> DatiComb; // family, group, action, combination: Single each
    corlin::TVetDatiDestUso datiDestUsoPiani;
    std::vector<nubrel::TAstaMovra> AstaF;
    std::vector<nubrel::TMur> Muro;
    std::vector<nubrel::TSol> Pla;
    nubrel::TDatiCalcoloQ datiCalcoloQX, datiCalcoloQY;
    // The regularity in plan the project's global checks found, printed
    // beside the behaviour factors: -1 not known (no seismic zone, the
    // check not asked for, no record of this calculation), 0 not regular,
    // 1 regular. Not stored: the checks' record is read at every import.
    int8_t RegolaritaPianta = -1;
    // The solver's model from the results (entries 1 to the counts, entry
    // 0 unused as the solver numbers them) and its first period; not stored.
    int32_t NumNodi = 0, NumNodiMaster = 0, NumAste = 0, NumPiastre = 0;
    float T1 = 0;
    corlin::TSefVetNodi Nodo;
    corlin::TSefVetNodiMaster NodoMaster;
    corlin::TSefVetAste Asta;
    corlin::TSefVetPiastre Piastra;
    corlin::TVetSefPunto3D CoordNodMast;
    vantor2::TSezione Tipo;              // the last section type read; not stored
    // Internal restraints of the last solver member; not stored.
    struct TGradoVinc : corlin::TGradoVincIntSef {
        bool operator==(const TGradoVinc& o) const { return V == o.V; }
    } GradoIntVinc;
    TBlocco<144> VerAcciaio;             // steel checks to report
    TBlocco<240> VerLegno;               // timber checks to report
    std::array<bool, 7> TipiVerValidi{};
    bool Approccio = false;              // not stored
    float SolaiRara_fck = 0, SolaiFreq_fck = 0, SolaiQPerm_fck = 0, SolaiRara_fyk = 0, SolaiFreq_fyk = 0,
          SolaiQPerm_fyk = 0, SolaiRara_frecciamax = 0, SolaiFreq_frecciamax = 0, SolaiQPerm_frecciamax = 0,
          SolaiRara_fessmax = 0, SolaiFreq_fessmax = 0, SolaiQPerm_fessmax = 0; // not stored
    // The serviceability limits the members' checks used (the check
    // preferences), by summary family and combination (0 characteristic,
    // 1 frequent, 2 quasi-permanent): the stress factors on fck and fyk,
    // the deflection ratio, the crack width (mm); 0 where the report has
    // none. Imported from the preferences, set by the engineer beside the
    // checks and kept in the data file from version 4 on.
    struct TLimitiSLE {
        float fck = 0, fyk = 0, freccia = 0, fessura = 0;
        bool operator==(const TLimitiSLE&) const = default;
    };
    std::array<std::array<TLimitiSLE, 3>, report::NumFamiglieRiepilogo> LimitiSLE{};
    TVerGeo VerGeo;
    bool Calc_Port_Da_Strat = false;
    uint8_t metodo = 0;

    // One coefficient of `DatiComb` (family 0..9, group 0..7, action 0..59,
    // combination 0..199); out of range throws ERangeError.
    float CoeffComb(int famiglia, int gruppo, int azione, int comb) const;
    void SetCoeffComb(int famiglia, int gruppo, int azione, int comb, float v);
    // One partial factor of `Coeff` (family 0..9, group 0..7, entry
    // 0..137: see TVoceCoeff); out of range throws ERangeError.
    float CoeffParziale(int famiglia, int gruppo, int voce) const;
    void SetCoeffParziale(int famiglia, int gruppo, int voce, float v);
    // The use category and the ψ of storey `piano` (0..51) in
    // `datiDestUsoPiani`; out of range throws ERangeError.
    TDestUsoPiano DestUsoPiano(int piano) const;
    void SetDestUsoPiano(int piano, const TDestUsoPiano& d);
    bool operator==(const TOvrum&) const = default;
};

// The list of responsibilities: topics given to the client or the designer.
struct TRespComp {
    int32_t NumArg = 0;
    std::vector<std::string> Argomento;  // 50
    vantor::TVetBoolean Committente, Progettista;
    bool operator==(const TRespComp&) const = default;
};

// Kind of an entry of the import log.
enum class TSegnalazione : uint8_t { TSeg_None = 0, TSeg_Warn = 1, TSeg_Err = 2 };
using TVetSegnalazione = std::vector<TSegnalazione>;
using VetDouble = std::vector<double>;

// The import log: entries numbered from 1 (index 0 is never used).
struct TRegistroImportazione {
    int32_t Conteggio = 0;
    std::vector<std::string> Testi{std::string()};
    TVetSegnalazione Tipi{TSegnalazione::TSeg_None};
    void Azzera() { *this = TRegistroImportazione{}; }
    void Aggiungi(const std::string& testo, TSegnalazione tipo = TSegnalazione::TSeg_None);
};

// The run's results copied into the work folder at the import, read by the
// model tables and the acceptability chapter.
inline constexpr const char* FileCalcoloGenerale = "Ovrum.calcolazione";

// The names of the work folder, from the main program's working archive
// path (its temporary folder + "Archivio." + the archive's extension).
struct TCartelleRelazione {
    std::filesystem::path NomeFileTempArchivio;
    std::filesystem::path CartellaTempArchivio;
    std::filesystem::path CartellaLavoro;    // CartellaTempArchivio / "Ovrum"
    std::filesystem::path NomeFileDati;      // CartellaLavoro / "Archivio.rgc"
    static TCartelleRelazione DaArchivio(const std::filesystem::path& nomeFileTempArchivio,
                                         const std::string& estensioneFile = "rgc");
};

// The report being edited, the list of responsibilities, the import log,
// the folders and the model the report reads from (none when the report is
// not tied to a model).
TOvrum& DatiRelazione();
extern TRespComp RespComp;
extern TRegistroImportazione RegistroImportazione;
extern TCartelleRelazione CartelleRelazione;
extern const nubrel::TInputMovra* InputMovraRelazione;

// A new report for a design code: the format's identity and version 2,
// the norm, the dynamic arrays emptied; the materials editor (when given)
// takes the norm and the material kinds valid for it.
void InizializzaRelazione(TOvrum& r, vantor::TNormativa norma, vantor2::TEditorMaterialiDialog* editorMateriali);
void LiberaVettoriRelazione(TOvrum& r);

// Combination families (the envelope package's check kinds): 8 (SLC) reads
// as 0 (SLV), 9 (SLO) as 1 (SLD).
void NormalizzaTipoVerifica(uint8_t& famiglia);
// 0 for an archive of "zvt" origin, else the record's seismic zone.
int ZonaSismicaArchivio(const TOvrum& r);
// Counts read from the attached model; without a model the outputs stay.
void LeggiNumCombinazioniFisse(const nubrel::TInputMovra* modello, int famiglia, bool dorarSimultanei,
                               bool sismaZ, bool eccSec, int32_t& conteggio);
void LeggiNumAzioniFisse(const nubrel::TInputMovra* modello, int famiglia, int32_t& conteggio);
void LeggiNumCombinazioniUtente(const nubrel::TInputMovra* modello, int famiglia, bool& datiNormativa,
                                int32_t& conteggio);

// Symbol codes of a combination-table cell (0 none, 1 "0", 2 "1", 3 γG1ns,
// 4 γQns, 5 γG1s, 6 γQs, 7 γI, 8 γE, 9 γEG, 10 γEQ, 11 ψ0, 12 ψ1, 13 ψ2,
// 14 the secondary direction's share, 15 "-", 16 γG2ns, 17 γG2s).
enum TSimboloInviluppo : uint8_t {
    SI_Nessuno = 0, SI_Zero, SI_Uno, SI_G1ns, SI_Qns, SI_G1s, SI_Qs, SI_I, SI_E, SI_EG, SI_EQ,
    SI_Psi0, SI_Psi1, SI_Psi2, SI_PercSec, SI_Meno, SI_G2ns, SI_G2s
};
using TVetInviluppiTipoSimbolo = std::vector<TSimboloInviluppo>;
// The symbols of family `famiglia`, action column 1..9 (Gk1, Gk2, Qk, ΔT,
// torsion X, torsion Y, seismic X, Y, Z) and combination `comb` (from 1),
// cut at the first empty code.
void CostruisciSimboliInviluppo(const TOvrum& r, int famiglia, int colonna, int comb, bool dorarSimultanei,
                                bool sismaZ, bool eccSec, TVetInviluppiTipoSimbolo& simboli);
// The printed text of one code (γ and ψ as Greek letters).
std::string TestoSimboloInviluppo(TSimboloInviluppo s, float percSismaSec);

// The size a picture takes in a box (factor = min(box height / height, box
// width / width), round half to even); the header picture's box is
// 688 × 396, the attached pictures' 600 × 600.
struct TDimensioniImmagine {
    int larghezza = 0, altezza = 0;
    bool operator==(const TDimensioniImmagine&) const = default;
};
TDimensioniImmagine AdattaDimensioni(int larghezza, int altezza, int boxLarghezza, int boxAltezza);
inline TDimensioniImmagine AdattaDimensioniIntestazione(int l, int h) { return AdattaDimensioni(l, h, 688, 396); }
inline TDimensioniImmagine AdattaDimensioni600(int l, int h) { return AdattaDimensioni(l, h, 600, 600); }
// The picture fitted into its box by a stretching copy (nearest pixel), in
// memory only.
vantor::TBitmap AdattaBitmap(const vantor::TBitmap& sorgente, int boxLarghezza, int boxAltezza);
inline vantor::TBitmap AdattaBitmapIntestazione(const vantor::TBitmap& s) { return AdattaBitmap(s, 688, 396); }
inline vantor::TBitmap AdattaImmagine600(const vantor::TBitmap& s) { return AdattaBitmap(s, 600, 600); }

// The section type `indice` through the model's section-type editor into
// `out` and the record's cache; without a model the cached type.
void LeggiTipologiaSezioneGenerale(TOvrum& r, const nubrel::TInputMovra* modello, int indice, vantor2::TSezione& out);

} // namespace ovrum
