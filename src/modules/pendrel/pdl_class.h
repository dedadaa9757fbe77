#pragma once
// The floor module's model: one floor strip or balcony as a continuous beam
// along one line, with its nodes and restraints, the members between
// consecutive nodes, the persistent block (kind byte, general data, floor
// record, five materials), the load actions of the two phases with their
// combination tables, the seismic action, the load patterns and the added
// loads. Every editing operation leaves the derived data (seismic action,
// patterns, combinations) up to date; the plain setters the loaders use in
// bulk do not, and a loader ends with CompletaDati.
//
// The stored records keep the byte layouts of the module's stream (node 453
// bytes, member 730, persistent block 90,143, combination data 600,423):
// the named fields are read and written at their offsets and every other
// byte is carried along unchanged.
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "checkdata/records/USolaiVerifiche.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/vantor/Flussi.h"

namespace pendrel {

// Restraint kinds of a node (node byte 8).
enum class Tpdl_VincE : uint8_t {
    VE_Libero = 0,
    VE_Cerniera = 1,
    VE_Incastro = 2,
    VE_Puntello = 3,        // a support in the casting phase only
    VE_Molle = 4,
    VE_SoloVerticale = 5,
    VE_SoloOrizzontale = 6,
};

// Check types of the envelope package that the floor module uses.
enum TTipoVerificaPdl : int {
    TV_Slv = 0,
    TV_Caratteristica = 2,
    TV_Frequente = 3,
    TV_QuasiPermanente = 4,
    TV_TensioniAmmissibili = 5,
    TV_SleGetto = 7,
};

constexpr int NumAzioniUtentePdl = 10;
constexpr int MaxNodiPdl = 255;

// A record of fixed size held on the heap as its exact bytes, with typed
// access at the offsets of its layout.
class TBloccoByte {
public:
    explicit TBloccoByte(std::size_t n = 0) : b_(n, 0) {}
    std::size_t size() const { return b_.size(); }
    uint8_t* data() { return b_.data(); }
    const uint8_t* data() const { return b_.data(); }
    template <class T>
    T Get(std::size_t off) const
    {
        Controlla(off, sizeof(T));
        T v;
        std::memcpy(&v, b_.data() + off, sizeof v);
        return v;
    }
    template <class T>
    void Set(std::size_t off, T v)
    {
        Controlla(off, sizeof(T));
        std::memcpy(b_.data() + off, &v, sizeof v);
    }
    // A short string of `n` characters: a length byte, then n bytes (ANSI).
    std::string GetStringa(std::size_t off, int n) const;
    void SetStringa(std::size_t off, int n, const std::string& utf8);
    void Azzera() { std::fill(b_.begin(), b_.end(), uint8_t{0}); }
    bool operator==(const TBloccoByte&) const = default;

private:
    void Controlla(std::size_t off, std::size_t n) const;
    std::vector<uint8_t> b_;
};

// Concentrated load of a node for one phase and user action (8 bytes):
// force along X, then along Z (daN).
struct Tpdl_CarNodo {
    float Fx = 0, Fz = 0;
    bool operator==(const Tpdl_CarNodo&) const = default;
};
// Distributed load of a member for one phase and user action (8 bytes):
// the load along global X, then the surface load (daN/m²) that
// Comp_Carichi_Asta resolves.
struct Tpdl_CarRip {
    float Qx = 0, Q = 0;
    bool operator==(const Tpdl_CarRip&) const = default;
};

// One node (453 bytes on the stream).
struct TPDL_Nodo {
    static constexpr std::size_t Dimensione = 453;
    float x = 0, y = 0;
    Tpdl_VincE Vincolo = Tpdl_VincE::VE_Libero;
    int32_t LarghezzaAppoggio = 0;
    float Ky = 0, Kr = 0;
    bool perfKy = false, perfKr = false;
    float Kx = 0;
    bool perfKx = false;
    std::array<std::array<Tpdl_CarNodo, NumAzioniUtentePdl>, 2> Carichi{}; // [phase][action - 1]
    std::array<std::array<float, NumAzioniUtentePdl>, 2> Momenti{};
    TBloccoByte Immagine{Dimensione}; // the bytes no field names
    void Scrivi(vantor::TFlusso& s) const;
    void Leggi(vantor::TFlusso& s);
    // Equal when their stored bytes are.
    bool operator==(const TPDL_Nodo& o) const;
};

// One member (730 bytes on the stream).
struct TPDL_Asta {
    static constexpr std::size_t Dimensione = 730;
    int32_t NodoI = 0, NodoJ = 0;
    int64_t PosVer = 0;
    corlin::TGradoVincIntSef VincInt;
    std::array<std::array<Tpdl_CarRip, NumAzioniUtentePdl>, 2> CarGlob{}, CarLoc{};
    TBloccoByte Immagine{Dimensione};
    void Scrivi(vantor::TFlusso& s) const;
    void Leggi(vantor::TFlusso& s);
    bool operator==(const TPDL_Asta& o) const;
};

// The general data (899 bytes), by the named fields of its layout.
struct TPDL_DatiGen {
    static constexpr std::size_t Dimensione = 899;
    TBloccoByte B{Dimensione};
#define PDL_CAMPO(T, nome, off)                                   \
    T nome() const { return B.Get<T>(off); }                      \
    void nome(T v) { B.Set<T>(off, v); }
    PDL_CAMPO(uint8_t, MetodoVerifica, 0)
    PDL_CAMPO(uint8_t, Normativa, 288)
    // Allowable stresses: D.M. 09/01/1996 with that method, the only case
    // whose combinations take every load at 1 (unfactored).
    bool TensioniAmmissibili() const { return Normativa() == 1 && MetodoVerifica() == 1; }
    PDL_CAMPO(uint8_t, Sisma, 292)
    PDL_CAMPO(int32_t, PermPortatiFase1, 297)
    PDL_CAMPO(int32_t, PermPortatiFase2, 301)
    PDL_CAMPO(int32_t, CaricoEsercizio, 305)
    PDL_CAMPO(int32_t, CaricoEsercizioFase2, 309)
    PDL_CAMPO(int32_t, PassoArmBaseLong, 313)
    PDL_CAMPO(int32_t, PassoArmBaseTrasv, 317)
    PDL_CAMPO(int32_t, DiamArmBaseLong, 321)
    PDL_CAMPO(int32_t, DiamArmBaseTrasv, 325)
    PDL_CAMPO(int32_t, CopriferroSup, 329)
    PDL_CAMPO(uint8_t, CategoriaEsercizio, 398)
    PDL_CAMPO(int32_t, CaricoEsercizioSbalzi, 399)
    PDL_CAMPO(float, Psi1, 417)
    PDL_CAMPO(float, Psi2, 421)
    PDL_CAMPO(float, GammaG1, 425)
    PDL_CAMPO(float, GammaG1Fav, 429)
    PDL_CAMPO(float, GammaG2, 433)
    PDL_CAMPO(float, GammaG2Fav, 437)
    PDL_CAMPO(float, GammaQ, 441)
    PDL_CAMPO(float, GammaQFav, 445)
    PDL_CAMPO(int32_t, CaricoSismaSbalzi, 449)
    PDL_CAMPO(uint8_t, VerDeformFase1, 473)
    PDL_CAMPO(uint8_t, VerDeformRara, 474)
    PDL_CAMPO(uint8_t, VerDeformFrequente, 475)
    PDL_CAMPO(uint8_t, VerDeformQuasiPerm, 476)
    // The timber's service class (1 to 3; another value taken as 1).
    PDL_CAMPO(int32_t, ClasseServizio, 508)
    PDL_CAMPO(float, Inclinazione, 545)
    PDL_CAMPO(int32_t, CopriferroInf, 550)
    // The second serviceability switches of the characteristic, frequent
    // and quasi-permanent combinations.
    PDL_CAMPO(uint8_t, VerEsercizioRara, 583)
    PDL_CAMPO(uint8_t, VerEsercizioFrequente, 584)
    PDL_CAMPO(uint8_t, VerEsercizioQuasiPerm, 585)
    PDL_CAMPO(float, Psi0, 587)
    // The floor loads of the check road (daN/m²): dry floors, then cast
    // floors, and the service load of the overhangs.
    PDL_CAMPO(int32_t, CaricoG2Secco, 600)
    PDL_CAMPO(int32_t, CaricoQSecco, 604)
    PDL_CAMPO(int32_t, CaricoG2, 608)
    PDL_CAMPO(int32_t, CaricoQ, 612)
    PDL_CAMPO(int32_t, CaricoQSbalzo, 616)
    // Deflection limits as ratios r of the bay (limit L / r): casting phase,
    // then span and cantilever of each service family.
    PDL_CAMPO(float, RapportoFrecciaFase1, 620)
    PDL_CAMPO(float, RapportoFrecciaRara, 624)
    PDL_CAMPO(float, RapportoFrecciaRaraSbalzo, 628)
    PDL_CAMPO(float, RapportoFrecciaFrequente, 632)
    PDL_CAMPO(float, RapportoFrecciaFrequenteSbalzo, 636)
    PDL_CAMPO(float, RapportoFrecciaQP, 640)
    PDL_CAMPO(float, RapportoFrecciaQPSbalzo, 644)
    // The check data of cast floors: the punching print's side (mm) and
    // force (kN), the crack-width limits (mm), whether bent bars may be
    // generated and the support-width switch; then fourteen switches of the
    // admissible bar diameters 6, 8, ... 32 mm.
    PDL_CAMPO(float, LatoImprontaPunzonamento, 648)
    PDL_CAMPO(float, ForzaPunzonamento, 652)
    PDL_CAMPO(float, WlimFrequente, 656)
    PDL_CAMPO(float, WlimQuasiPermanente, 660)
    PDL_CAMPO(uint8_t, SagomatiAmmessi, 664)
    PDL_CAMPO(uint8_t, VerLarghezzaAppoggi, 665)
#undef PDL_CAMPO
    static constexpr std::size_t OffDiametriAmmessi = 666;
    bool DiametroAmmesso(int i) const { return B.Get<uint8_t>(OffDiametriAmmessi + static_cast<std::size_t>(i)) != 0; }
    void DiametroAmmesso(int i, bool v) { B.Set<uint8_t>(OffDiametriAmmessi + static_cast<std::size_t>(i), v ? 1 : 0); }
    std::string Progettista() const { return B.GetStringa(1, 38); }
    void Progettista(const std::string& s) { B.SetStringa(1, 38, s); }
    std::string SiglaSolaio() const { return B.GetStringa(477, 30); }
    void SiglaSolaio(const std::string& s) { B.SetStringa(477, 30, s); }
    // The two groups of five values (offsets 513 .. 534 and 554 .. 575).
    static constexpr std::array<std::size_t, 5> Gruppo1{513, 517, 526, 530, 534}, Gruppo2{554, 558, 567, 571, 575};
    bool operator==(const TPDL_DatiGen&) const = default;
};

// The concrete topping of a timber floor on headed studs (floor type 11),
// the floor's extra block of 4,400 bytes by its named fields: the studs'
// diameter and height, the topping's bars per metre and their diameter
// (mm), the topping's thickness and the height of its ribs above the
// planking (mm), the studs' spacing along the joists (cm), the steel
// side's resistance of one stud (daN) and its slip modulus (N/mm).
struct TDatiLegnoCls {
    static constexpr std::size_t Dimensione = checkdata::TConsolidamentoSolaio::Dimensione;
    checkdata::TConsolidamentoSolaio B;
#define PDL_CAMPO(T, nome, off)                                   \
    T nome() const { return B.Get<T>(off); }                      \
    void nome(T v) { B.Set<T>(off, v); }
    PDL_CAMPO(uint8_t, DiamConnettori, 92)
    PDL_CAMPO(uint8_t, AltezzaConnettori, 93)
    PDL_CAMPO(uint8_t, FerriNumMetro, 94)
    PDL_CAMPO(uint8_t, FerriDia, 95)
    PDL_CAMPO(float, SpessSoletta, 96)
    PDL_CAMPO(float, HNervatura, 100)
    PDL_CAMPO(float, PassoConnettori, 104)
    PDL_CAMPO(float, ResistenzaMaxConnettori, 108)
    PDL_CAMPO(float, KConnettori, 112)
#undef PDL_CAMPO
    // Whether any byte is set (a floor without a topping keeps none).
    bool Presente() const;
    bool operator==(const TDatiLegnoCls&) const = default;
};

// The floor record (88,421 bytes), by the fields the module reads. Lengths
// in mm. The extra block of type 11 is held beside the record's bytes (the
// record's own slot for it, `BloccoExtra`, is an address and stays 0).
struct TGRUFO_Solaio {
    static constexpr std::size_t Dimensione = 88421;
    TBloccoByte B{Dimensione};
#define PDL_CAMPO(T, nome, off)                                   \
    T nome() const { return B.Get<T>(off); }                      \
    void nome(T v) { B.Set<T>(off, v); }
    PDL_CAMPO(uint8_t, LamieraNonCollaborante, 0)
    PDL_CAMPO(uint8_t, NumModuli, 1)
    PDL_CAMPO(uint8_t, TipoSolaioGrufo, 2)
    PDL_CAMPO(float, Interasse, 3)
    PDL_CAMPO(float, PesoGettoCompletamento, 7)
    PDL_CAMPO(float, PesoLaterizio, 11)
    PDL_CAMPO(float, AltezzaNervatura, 15)        // Ha: sheet height (H1)
    PDL_CAMPO(float, LarghezzaAlleggerimento, 19) // Ba: web projection of a sheet (B1)
    PDL_CAMPO(float, SpessoreSoletta, 23)         // Hs: topping (H2)
    PDL_CAMPO(float, LarghezzaModulo, 27)         // Bs: module width or flange gap (I1)
    PDL_CAMPO(float, LarghezzaModulo2, 31)        // Bp: rib bottom (B2)
    PDL_CAMPO(float, SpessoreLamiera, 35)         // Hp: sheet thickness (H0)
    // Steel profile (`Profilo`): area (cm²), strong and weak second moments (cm⁴).
    PDL_CAMPO(float, AreaProfilo, 39)
    PDL_CAMPO(float, JxProfilo, 43)
    PDL_CAMPO(float, JyProfilo, 47)
    PDL_CAMPO(float, MisuraProfilo, 146)
    PDL_CAMPO(float, LarghezzaTravetto, 150)
    PDL_CAMPO(float, SpessoreAlaProfilo, 154)
    // Gross properties of the sheet (or the profile layer) per metre of width.
    PDL_CAMPO(float, AreaLamiera, 158)            // cm²/m
    PDL_CAMPO(float, InerziaLamiera, 162)         // cm⁴/m
    PDL_CAMPO(float, PesoProprio, 166)            // daN/m²
    PDL_CAMPO(float, LarghezzaStriscia, 88188)
    PDL_CAMPO(float, AltezzaTraliccio, 88329)
    // Precast panels: the net cover of their bars, the depth by which the
    // lattice girders sit in them, the girders' chords and the panel bars.
    PDL_CAMPO(float, CopriferroBarreLastra, 88337)
    PDL_CAMPO(float, AffondamentoTraliccio, 88341)
    PDL_CAMPO(int32_t, NumCorrSup, 88345)
    PDL_CAMPO(int32_t, NumCorrInf, 88349)
    PDL_CAMPO(int32_t, NumTralicci, 88353)
    PDL_CAMPO(int32_t, NumBarreLastra, 88357)
    PDL_CAMPO(int32_t, DiamCorrSup, 88361)
    PDL_CAMPO(int32_t, DiamCorrInf, 88365)
    PDL_CAMPO(int32_t, DiamParete, 88369)
    PDL_CAMPO(int32_t, DiamBarreLastra, 88373)
    PDL_CAMPO(uint32_t, BloccoExtra, 88378)
    // Type 12: the connectors of the slab on the beams (mm): transverse
    // spacing, spacing in the end zones, diameter, the lengths embedded in
    // the concrete and driven into the timber, connectors per row.
    PDL_CAMPO(int16_t, InterasseConnTrasv, 88382)
    PDL_CAMPO(int16_t, InterasseConnLong, 88384)
    PDL_CAMPO(int16_t, DiamConnettori, 88386)
    PDL_CAMPO(int16_t, DatiConnettori1, 88392)
    PDL_CAMPO(int16_t, DatiConnettori2, 88394)
    PDL_CAMPO(uint8_t, NumFileConnettori, 88396)
#undef PDL_CAMPO
    std::string NomeProfilo() const { return B.GetStringa(107, 38); }
    void NomeProfilo(const std::string& s) { B.SetStringa(107, 38, s); }
    TDatiLegnoCls DatiLegnoCls;
    bool operator==(const TGRUFO_Solaio&) const = default;
};

// Concrete (156 bytes): the fields the module reads.
struct TMat_Concrete {
    static constexpr std::size_t Dimensione = 156;
    TBloccoByte B{Dimensione};
    float Rck() const { return B.Get<float>(31); }
    void Rck(float v) { B.Set<float>(31, v); }
    float fck() const { return B.Get<float>(35); }
    void fck(float v) { B.Set<float>(35, v); }
    float Ecm() const { return B.Get<float>(39); }          // N/mm²
    void Ecm(float v) { B.Set<float>(39, v); }
    float Poisson() const { return B.Get<float>(43); }
    void Poisson(float v) { B.Set<float>(43, v); }
    float PesoArmato() const { return B.Get<float>(47); }   // daN/m³
    void PesoArmato(float v) { B.Set<float>(47, v); }
    float PesoNominaleArmato() const { return B.Get<float>(51); }
    void PesoNominaleArmato(float v) { B.Set<float>(51, v); }
    float GammaC() const { return B.Get<float>(55); }
    void GammaC(float v) { B.Set<float>(55, v); }
    bool operator==(const TMat_Concrete&) const = default;
};
// Reinforcing steel and structural steel (149 bytes each).
struct TMat_Acciaio149 {
    static constexpr std::size_t Dimensione = 149;
    TBloccoByte B{Dimensione};
    float fyk() const { return B.Get<float>(31); }
    void fyk(float v) { B.Set<float>(31, v); }
    float ftk() const { return B.Get<float>(35); }
    void ftk(float v) { B.Set<float>(35, v); }
    float Gamma() const { return B.Get<float>(39); }
    void Gamma(float v) { B.Set<float>(39, v); }
    float E() const { return B.Get<float>(43); }            // N/mm²
    void E(float v) { B.Set<float>(43, v); }
    float Peso() const { return B.Get<float>(47); }         // daN/m³
    void Peso(float v) { B.Set<float>(47, v); }
    bool operator==(const TMat_Acciaio149&) const = default;
};
using TMat_BarraM = TMat_Acciaio149;
using TECSteel = TMat_Acciaio149;
// Timber (184 bytes).
struct WdT_MatWood {
    static constexpr std::size_t Dimensione = 184;
    TBloccoByte B{Dimensione};
    uint8_t Classe() const { return B.Get<uint8_t>(0); }
    void Classe(uint8_t v) { B.Set<uint8_t>(0, v); }
    float E0mean() const { return B.Get<float>(56); }       // N/mm²
    void E0mean(float v) { B.Set<float>(56, v); }
    float Gmean() const { return B.Get<float>(60); }
    void Gmean(float v) { B.Set<float>(60, v); }
    float PesoSpecifico() const { return B.Get<float>(64); } // daN/m³
    void PesoSpecifico(float v) { B.Set<float>(64, v); }
    float rhom() const { return B.Get<float>(68); }         // kg/m³
    void rhom(float v) { B.Set<float>(68, v); }
    // The grade's name (30 characters at most).
    std::string Nome() const { return B.GetStringa(1, 30); }
    void Nome(const std::string& s) { B.SetStringa(1, 30, s); }
    // The byte handed to the embedding-strength rule and the kind (0 solid
    // timber, else glued-laminated); the characteristic strengths, N/mm².
    uint8_t FlagLegno() const { return B.Get<uint8_t>(32); }
    void FlagLegno(uint8_t v) { B.Set<uint8_t>(32, v); }
    uint8_t TipoLegno() const { return B.Get<uint8_t>(33); }
    void TipoLegno(uint8_t v) { B.Set<uint8_t>(33, v); }
    float fmk() const { return B.Get<float>(38); }
    void fmk(float v) { B.Set<float>(38, v); }
    float ft0k() const { return B.Get<float>(42); }
    void ft0k(float v) { B.Set<float>(42, v); }
    float fvk() const { return B.Get<float>(46); }
    void fvk(float v) { B.Set<float>(46, v); }
    bool operator==(const WdT_MatWood&) const = default;
};
// The floor module's timber record from the member check's timber (whose
// record keeps its twelve profile values from byte 38, E0,mean at 62): the
// code, name, flag and kind, fm,k, ft,0,k, fv,k, E0,mean, Gmean, ρk (as
// the unit weight the module reads for the embedding strength) and ρmean.
WdT_MatWood LegnoDaVerifica(const checkdata::TMaterialeLegnoVerifica& m);

// Seismic action (32 bytes): name, and the byte at offset 31.
struct Tgrufop_Carichi_f2 {
    std::string Nome;
    uint8_t Codice = 0;
    bool operator==(const Tgrufop_Carichi_f2&) const = default;
};

// One span of one load pattern (16 bytes, daN/m along the strip).
struct TPdl_Carichi_SingoloElem {
    float PermanenteNormale = 0, VariabileNormale = 0, PermanenteAssiale = 0, VariabileAssiale = 0;
    bool operator==(const TPdl_Carichi_SingoloElem&) const = default;
};
using TPdl_Carichi_TraveCont = std::vector<TPdl_Carichi_SingoloElem>;
using TPdl_array_Carichi_TraveCont = std::vector<TPdl_Carichi_TraveCont>;

// Combination data of one phase (200,141 bytes): user actions, their names,
// the combinations the user added per check type and the coefficient table
// of each check type (50 actions by 100 combinations).
struct TSupp_11_faseDatiCC {
    static constexpr std::size_t Dimensione = 200141;
    static constexpr int MaxAzioni = 50, MaxComb = 100;
    TBloccoByte B{Dimensione};
    int NumAzioniUtente() const { return B.Get<uint8_t>(0); }
    void NumAzioniUtente(int n);
    int NumCombUtente(int tipo) const;
    void NumCombUtente(int tipo, int n);
    std::string NomeAzioneUtente(int k) const;
    void NomeAzioneUtente(int k, const std::string& s);
    float Coeff(int tipo, int azione, int comb) const;
    void Coeff(int tipo, int azione, int comb, float v);
    void AzzeraTabella(int tipo);
    bool operator==(const TSupp_11_faseDatiCC&) const = default;
};
constexpr std::size_t DimDatiCC = 3 * TSupp_11_faseDatiCC::Dimensione; // 600,423

// Current stream version; versions 3 to 5 are read with conversions
// (version 6 added the type-11 block, version 7 the end cantilevers' own
// loads). A later version is refused: its added data would be read as the
// next section's.
constexpr int32_t Tpdl_VerArc = 7;
constexpr std::size_t DimDatiPdl = 90143;

class Tpdl_class : public checkdata::Tpdl_class {
public:
    explicit Tpdl_class(bool isPendrelApp = false);
    ~Tpdl_class() override;

    bool PendrelApp() const { return IsPendrelApp; }

    // Whole model.
    static void Inizializza(TPDL_DatiGen& dg);
    void Clear() override;
    void ClearAll() override;
    void CompletaDati() override;

    // Nodes and members.
    int NumNodi() const override { return static_cast<int>(FNodo.size()); }
    int NumAste() const { return static_cast<int>(FAsta.size()); }
    const std::vector<TPDL_Nodo>& Nodi() const { return FNodo; }
    const std::vector<TPDL_Asta>& Aste() const { return FAsta; }
    TPDL_Nodo getNodo(int num) const;
    TPDL_Asta getAsta(int num) const;
    void AddNodo(int pos);
    void AddNodo() override { AddNodo(NumNodi()); }
    void CancNodo(int pos);
    // Coordinates of node `nodo` (mm, kept in single precision); an index
    // out of range is ignored.
    void SetPt(int nodo, double x, double y) override;
    std::array<double, 2> GetPt(int nodo) const override;
    void AllineaNodi(int n1, int n2);
    void SetVincE(int elemId, Tpdl_VincE tyV, int largApp);
    void SetVincE(int nodo, int tipo, int larghezza) override;
    Tpdl_VincE GetVincE(int elemId) const;
    void SetMolle(int elemId, float Ky, float Kr, float Kx, bool perfKy, bool perfKr, bool perfKx);
    void SetVincI(int elemId, const corlin::TGradoVincIntSef& v);
    void GetVincI(int elemId, bool& presI, bool& presF) const;
    void SetPosVer(int idA, int64_t posVer);
    std::vector<int> GetAsteSbalzi() const;
    std::vector<int> GetIncidenzeAsteNodo(int id) const;
    int RicercaNodo(float x, float y) const;
    // The first member within 200 mm of the point; -1 when none.
    int RicercaAsta(float x, float y) const;
    // The member and its stretch (1 to 9: the nine check points, stretches
    // 1 and 9 half the others) nearest the point within 200 mm (the first
    // of equally near ones); both -1 when none.
    void RicercaTratto(float x, float y, int& nasta, int& ntratto) const;
    // The editing operation of the module's own editor: the element kind it
    // works on (0 none, 1 nodes, 2 members) follows from its code.
    uint8_t CurrentOp() const { return FCurrentOp; }
    void SetCurrentOp(uint8_t op);
    uint8_t ElemEv() const { return FElemEv; }
    std::function<void(int, int)> Aggiorna;
    bool SismaPresente() const { return !FAzione_sisma.empty(); }
    int GetNumFasiCalcolo() const;
    int GetNumInizFasiCalcolo() const;
    bool EsercizioInFase0() const;
    double LunghezzaAsta(int m) const; // mm

    // Persistent block.
    TPDL_DatiGen DatiGen() const { return FDatiGen; }
    void DatiGen(const TPDL_DatiGen& d);
    TGRUFO_Solaio solaio() const { return FSolaio; }
    const TGRUFO_Solaio& Solaio() const { return FSolaio; }
    void solaio(const TGRUFO_Solaio& s);
    uint8_t TySolaio() const { return FTySolaio; }
    // One or two phases: the load patterns follow the phase's loads.
    void TySolaio(uint8_t v);
    const TMat_Concrete& MatCLS() const { return FMatCLS; }
    const TECSteel& MatSteel() const { return FMatSteel; }
    const TMat_BarraM& MatBarra() const { return FMatBarra; }
    const WdT_MatWood& MatTavolato() const { return FMatTavolato; }
    const WdT_MatWood& MatLegno() const { return FMatLegno; }
    void SetMateriali(const TMat_Concrete& cls, const TECSteel& acc, const TMat_BarraM& barre,
                      const WdT_MatWood& tavolato, const WdT_MatWood& legno);

    // Loads of the user actions, at the current phase and action.
    int CurrentFaseC() const { return FCurrentFase; }
    void CurrentFaseC(int f) { FCurrentFase = f; }
    int CurrentAzioneUt() const { return FCurrentAzioneUt; }
    void CurrentAzioneUt(int a) { FCurrentAzioneUt = a; }
    void GetDatiCaricoRip(int nAsta, Tpdl_CarRip& g, Tpdl_CarRip& l) const;
    void SetDatiCaricoRip(int nAsta, const Tpdl_CarRip& g, const Tpdl_CarRip& l);
    void GetDatiCaricoConc(int nNodo, Tpdl_CarNodo& c, float& cop) const;
    void SetDatiCaricoConc(int nNodo, const Tpdl_CarNodo& c, float cop);
    // The line load (daN/cm) of user action j (1..10) on member i in phase
    // `fase`: along Z, or across it for a local load on a sloping section.
    float Comp_Carichi_Asta(bool globale, int iAsta, int jAzUt, int fase, bool direzioneZ) const;
    int getNumAzioniUtente(int fase) const;
    std::string getNomeAzioniUtente(int fase, int num) const;
    void SetAzioniUtente(int fase, const std::vector<std::string>& nomi);
    // Removes the flagged user actions of each phase (an absent phase's
    // list removes them all): the node loads of the following actions move
    // down, and for phase 1 their load types too.
    void CancellaAzioniCarico(const std::array<std::optional<std::vector<bool>>, 2>& azDaCancellare);
    // The added loads as user actions of the service phase.
    void EsportaCarichiAgg();
    // Keeps the actions within 40: the added loads cut to 40 - base.
    static void Pulisci_CarichiInputMovra(int numAzioniBase, std::vector<checkdata::TPdl_Carichi_Agg>& carInp);

    // Actions and combinations.
    int GetNumAzioniFisse(int fase, int tipo = 0) const override;
    int GetNumAzioniAggiunte(int fase, int tipo = 0) const;
    std::vector<std::string> GetNomiAzioniFisse(int fase, int tipoVerifica) const override;
    std::vector<uint8_t> GetListaTipiAzioni() const; // load type of each action, user actions last
    static uint8_t Tipo_da_Dur(uint8_t durata);
    std::vector<int> GetTipiVerValidi(int fase, std::vector<std::string>* nomi = nullptr) const;
    int GetNumCombinazioniFisse(int fase, int tipoVer) const override;
    int GetNumCombinazioniAgg(int fase, int tipoVer) const;
    bool GetDatiDefaultCombinazioniCarico(int fase, int tipoVer, TSupp_11_faseDatiCC& dati) const;
    void ClearCombinazioni() override;
    // Brings the seismic action and the load patterns up to the nodes and
    // restraints as they stand (the plain setters recompute nothing) and,
    // when their count changed, rebuilds the combination tables, whose rows
    // follow the actions: true when it did. The loaders' completion and the
    // calculation run it, so no run combines on tables of another model.
    bool AggiornaCombinazioni();
    // What the last AggiornaCombinazioni rebuilt, why, and which of the
    // user's combinations it kept (Italian, for the engineer); empty when
    // it rebuilt nothing. Opening a file shows it.
    const std::string& AvvisoCombinazioni() const { return FAvvisoCombinazioni; }
    // The combinations the user added, over both phases and every check type.
    int NumCombinazioniUtente() const;
    const TSupp_11_faseDatiCC& GetDatiCC(int fase) const;
    void setDatiCombinazioni(int fase, const TSupp_11_faseDatiCC& v);
    checkdata::TDatiCombinazioniSolaio GetDatiCombinazioni(int fase) const override;
    int NumFrameCarDin() const { return static_cast<int>(FCarDin.size()); }
    int NumCarAgg() const { return static_cast<int>(FCarichiAgg.size()); }
    const TPdl_array_Carichi_TraveCont& CarDin() const { return FCarDin; }
    TPdl_Carichi_SingoloElem GetCaricoDin(int iframe, int iasta) const;
    std::array<float, 2> GetCaricoAgg(int iCC, int iasta) const;
    const std::vector<Tgrufop_Carichi_f2>& AzioneSisma() const { return FAzione_sisma; }
    int CurrCarDin = -1;

    // The check road's side (checkdata::Tpdl_class).
    checkdata::TPDL_DatiGen GetDatiGen() const override;
    void SetDatiGen(const checkdata::TPDL_DatiGen& d) override;
    void SetSolaio(const checkdata::TGRUFO_Solaio& s) override;
    void SetCarichi_Agg(const std::vector<checkdata::TPdl_Carichi_Agg>& c) override;
    std::vector<checkdata::TPdl_Carichi_Agg> Carichi_Agg() const override { return FCarichiAgg; }
    void SetCarichiSbalzi(const checkdata::TCarichiSbalzoSolaio& primo,
                          const checkdata::TCarichiSbalzoSolaio& ultimo) override;
    // The own loads of the first (0) and of the last (1) member, applied
    // where that member ends free.
    const std::array<checkdata::TCarichiSbalzoSolaio, 2>& CarichiSbalzi() const { return FCarichiSbalzi; }
    // The own loads of member `asta` when it is an end cantilever with
    // them, else none.
    const checkdata::TCarichiSbalzoSolaio* CarichiSbalzoAsta(int asta) const;
    void SetMateriali(const checkdata::TMaterialiSolaio& m) override;
    int CodiceTipoSolaio() const override { return FSolaio.TipoSolaioGrufo(); }
    // The check road's copy of the floor's extra block is the type-11 block.
    const checkdata::TConsolidamentoSolaio& Consolidamento() const override { return FSolaio.DatiLegnoCls.B; }
    void SetConsolidamento(const checkdata::TConsolidamentoSolaio& c) override { FSolaio.DatiLegnoCls.B = c; }
    std::vector<std::array<int, 2>> GetIncidenzeAste() const override;
    checkdata::TIngombroSolaio CalcolaIngombro() const override;

    // Streams (the model section, the added-load section) and the ".gen" file.
    void salva_Stream(vantor::TFlusso& s) const override;
    void apri_stream(vantor::TFlusso& s) override;
    bool apri_stream_esito(vantor::TFlusso& s);
    void salvaCarichi_Agg_stream(vantor::TFlusso& s) const override;
    void apriCarichi_Agg_stream(vantor::TFlusso& s) override;
    bool salva(const std::filesystem::path& nomeFile) const;
    // The check-result file (the caller names it whole, e.g. base + ".ver"),
    // written beside its target and renamed over it. A failure while
    // reading shows "Errore caricamento file delle verifiche" and gives
    // false, what was read before it staying in `out`; a missing file is
    // the caller's to test.
    static bool SalvaFileVerifiche(const std::filesystem::path& nomeFile, const quarnet::Tpdl_Dati_Output_ProgTCont& out);
    static bool ApriFileVerifiche(const std::filesystem::path& nomeFile, quarnet::Tpdl_Dati_Output_ProgTCont& out);
    bool apri(const std::filesystem::path& nomeFile);

    bool operator==(const Tpdl_class& o) const;

private:
    void AggiornaAzioneSisma();
    // A seismic action is asked for by an end of the strip that ends an
    // overhang (free, propped or held only horizontally: no vertical
    // support in service) under a seismic floor.
    bool AzioneSismaRichiesta() const;
    void RigeneraCarichiDinamici();
    void ControllaNodo(int i) const;
    void ControllaAsta(int i) const;
    void ControllaSlotCarico(int fase, int azione) const;

    bool IsPendrelApp = false;
    std::vector<TPDL_Nodo> FNodo;
    std::vector<TPDL_Asta> FAsta;
    uint8_t FTySolaio = 0;
    TPDL_DatiGen FDatiGen;
    TGRUFO_Solaio FSolaio;
    TMat_Concrete FMatCLS;
    TMat_BarraM FMatBarra;
    TECSteel FMatSteel;
    WdT_MatWood FMatTavolato, FMatLegno;
    std::array<TSupp_11_faseDatiCC, 3> FDatiCC;
    int FCurrentFase = 0;
    uint8_t FCurrentOp = 0, FElemEv = 0;
    int FCurrentAzioneUt = 0;
    std::vector<Tgrufop_Carichi_f2> FAzione_sisma;
    std::string FAvvisoCombinazioni;
    TPdl_array_Carichi_TraveCont FCarDin;
    bool FOnCalcDin = false;
    std::vector<uint8_t> FVetTipoCarichiUtenti;
    std::vector<checkdata::TPdl_Carichi_Agg> FCarichiAgg;
    std::array<checkdata::TCarichiSbalzoSolaio, 2> FCarichiSbalzi{};
    checkdata::TPDL_DatiGen FDatiGenVerifica; // what the check road set, as it set it
};

} // namespace pendrel
