#pragma once
// Floor strips ("STC") and balconies as check elements: their fixed records,
// the result blobs beside them (".StcRis", ".BalRis") and the plate results
// file (".PlateeRis"), with the floor-module interface through which a strip
// or balcony is checked and its stored state reloaded.
//
// A blob is a plain concatenation of entries; every write appends a new entry
// and moves the element's IndStream to it. An entry is first built in memory
// and written in one piece: a write that fails is cut off again, so the blob
// keeps exactly its earlier entries and the element its earlier offset.
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "checkdata/records/UMaterialiVerifica.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "platform/nubrel/Inputmovra_deftipi.h"
#include "platform/nubrel/SpettriSito.h"
#include "platform/quarnet/Pdl_tipi.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Strutture.h"
#include "platform/vantor2/MappaImmagine.h"
#include "platform/vantor2/Materiali.h"

namespace corlin {
class TDatiCalcoloSEF;
class TPreparaDatiInviluppo;
struct TDatiInviluppo;
}
namespace nubrel {
class TInputMovra;
}

namespace checkdata {

struct TPreferenzeVerifiche;

// Floor kind of a floor type (the kind byte of the model's floor-type table):
// 2 profiled sheet with concrete, 5 profiled sheet on steel beams, 6 and 7
// cast floors, 8 steel beams, 10 timber, 11 steel beams with planking, 13
// timber-concrete composite.
using TSolaiTipi = uint8_t;
// Floor kinds whose floors are dry (not cast concrete): 5, 8, 10 and 11.
bool TipoSolaioASecco(TSolaiTipi tipoSolaio);

// Check record of the slab-strip calculator (one span), and the block of 30
// of them that a classic calculation stores.
using TDatiVerSolaio = vantor::TImmagineByte<1928>;
constexpr int NumDatiVerSolaio = 30;
constexpr std::size_t DimBloccoRisultatiSolaio = NumDatiVerSolaio * TDatiVerSolaio::Dimensione; // 57,840
using TBloccoRisultatiSolaio = vantor::TImmagineByte<DimBloccoRisultatiSolaio>;

// Strengthening record of a floor type (4,400 bytes).
using TConsolidamentoSolaio = vantor::TImmagineByte<4400>;
// Summary blocks of the dry-floor check.
using TSommarioAcciaioSolaio = vantor::TImmagineByte<144>;
using TSommarioLegnoSolaio = vantor::TImmagineByte<240>;

// The floor model as the floor module keeps it (a later subsystem implements
// it); the blobs need only its streams, its floor-type code and the
// strengthening block its floor record refers to.
class ITpdl_class {
public:
    virtual ~ITpdl_class() = default;
    virtual void Clear() = 0;
    virtual void salva_Stream(vantor::TFlusso& s) const = 0;
    virtual void apri_stream(vantor::TFlusso& s) = 0;
    virtual void salvaCarichi_Agg_stream(vantor::TFlusso& s) const = 0;
    virtual void apriCarichi_Agg_stream(vantor::TFlusso& s) = 0;
    virtual void CompletaDati() = 0;
    // What CompletaDati rebuilt of the stored floor that the engineer must
    // know (his load combinations), in Italian; empty when nothing.
    virtual std::string AvvisoCombinazioni() const { return {}; }
    // Floor-type code of the floor record (11 = strengthened floor).
    virtual int CodiceTipoSolaio() const = 0;
    virtual const TConsolidamentoSolaio& Consolidamento() const = 0;
    virtual void SetConsolidamento(const TConsolidamentoSolaio& c) = 0;
};
constexpr int CodiceSolaioConsolidato = 11;

// Everything a stored floor-module entry holds besides the model.
struct TSolaioMemorizzato {
    quarnet::Tpdl_Dati_Output_ProgTCont Output;
    TSommarioLegnoSolaio SommarioLegno;
    TSommarioAcciaioSolaio SommarioAcciaio;
    std::vector<quarnet::Tbrask_RisVerAstaWood> RisLegno;
    std::vector<quarnet::Tbrask_RisVerAstaSteel> RisAcciaio;
    std::array<uint8_t, 11> Codici{};
    std::string Messaggio; // UTF-8
};

// Blob helpers. `nomeBlob` is the blob's name without the dot ("StcRis").
std::filesystem::path PercorsoBlobSolai(const std::string& nomeBlob);
// Nothing when the blob is missing or the offset negative.
void LeggiBloccoRisultatiSolaio(const std::string& nomeBlob, TBloccoRisultatiSolaio& blocco, int64_t offset);
void AccodaBloccoRisultatiSolaio(int64_t& offset, const std::string& nomeBlob, const TBloccoRisultatiSolaio& blocco);
void LeggiSolaioMemorizzato(bool secco, const std::string& nomeBlob, ITpdl_class& modello, TSolaioMemorizzato& dati,
                            int64_t offset);
// The same from a blob given by its path (the report reads the files of
// the archive it prints, not the open project's).
void LeggiSolaioMemorizzatoDa(bool secco, const std::filesystem::path& blob, ITpdl_class& modello,
                              TSolaioMemorizzato& dati, int64_t offset);
void AccodaSolaioMemorizzato(bool secco, int64_t& offset, const std::string& nomeBlob, const ITpdl_class& modello,
                             const TSolaioMemorizzato& dati);

// One floor strip (16,985 bytes).
struct TSolaiTraveContinua {
    static constexpr std::size_t Dimensione = 16985;
    static constexpr int MaxAste = 30;
    int32_t Piano = 0, NumSol = 0, NAste = 0, numAppoggi = 0;
    vantor::TArrayChk<nubrel::TSolaiATrContAppoggio, 1, 30> appoggi{};
    vantor::TArrayChk<nubrel::TSolaiATrContSbalzo, 1, 2> sbalzi{};
    uint8_t NumMaterSolaio = 0;
    std::array<float, 3> TensLimCls{}, TensLimTon{};
    float AreaSezione = 0;
    vantor::TArrayChk<uint8_t, 1, 30> EsitiCamp{};
    uint8_t EsitoVerifica = 0;
    float Htravetto = 0;
    int32_t NumSchema = 0;
    int64_t IndStream = -1;
    TSolaiTipi TipoSolaio = 0;
    bool SolaioInAcciaio = false;
    uint8_t NumTipoConsol = 0;
    bool PresFerri = false, Esistente = false;

    template <class M>
    void Mappa(M& m)
    {
        m(0, Piano); m(4, NumSol); m(8, NAste); m(12, numAppoggi);
        for (int i = 1; i <= 30; ++i) vantor2::MappaIn(m, 16 + 560 * static_cast<std::size_t>(i - 1), appoggi[i]);
        vantor2::MappaIn(m, 16816, sbalzi[1]); vantor2::MappaIn(m, 16860, sbalzi[2]);
        m(16904, NumMaterSolaio);
        for (std::size_t i = 0; i < 3; ++i) m(16905 + 4 * i, TensLimCls[i]);
        for (std::size_t i = 0; i < 3; ++i) m(16917 + 4 * i, TensLimTon[i]);
        m(16929, AreaSezione);
        for (int i = 1; i <= 30; ++i) m(16933 + static_cast<std::size_t>(i - 1), EsitiCamp[i]);
        m(16963, EsitoVerifica); m(16964, Htravetto); m(16968, NumSchema); m(16972, IndStream); m(16980, TipoSolaio);
        m(16981, SolaioInAcciaio); m(16982, NumTipoConsol); m(16983, PresFerri); m(16984, Esistente);
    }
    bool operator==(const TSolaiTraveContinua&) const = default;

    bool SolaioASecco() const { return TipoSolaioASecco(TipoSolaio); }
    void get_Risultati_Stc(TBloccoRisultatiSolaio& blocco) const;
    void Set_Risultati_Stc(const TBloccoRisultatiSolaio& blocco);
    void get_Risultati_Pendrel(ITpdl_class& modello, TSolaioMemorizzato& dati) const;
    void Set_Risultati_Pendrel(const ITpdl_class& modello, const TSolaioMemorizzato& dati);
};

// One balcony (686 bytes).
struct TBalcone {
    static constexpr std::size_t Dimensione = 686;
    bool AppTrave = false;
    int32_t Piano = 0, NumApp = 0;
    nubrel::TLatoSbalzo lato = nubrel::TLatoSbalzo::Nessuno;
    int32_t NumCar = 0;
    float PuntoBaseIx = 0, PuntoBaseIy = 0, PuntoBaseFx = 0, PuntoBaseFy = 0;
    nubrel::TSolaiATrContAppoggio appoggio;
    nubrel::TSolaiATrContSbalzo sbalzo;
    uint8_t NumMaterSolaio = 0;
    int32_t NumSchema = 0, NumAppIndVer = 0;
    std::array<float, 3> TensLimCls{}, TensLimTon{};
    float AreaSezione = 0;
    uint8_t EsitoVerifica = 0;
    float H = 0;
    int64_t IndStream = -1;
    TSolaiTipi TipoSolaio = 0;
    bool SolaioInAcciaio = false;

    template <class M>
    void Mappa(M& m)
    {
        m(0, AppTrave); m(1, Piano); m(5, NumApp); m(9, lato); m(10, NumCar);
        m(14, PuntoBaseIx); m(18, PuntoBaseIy); m(22, PuntoBaseFx); m(26, PuntoBaseFy);
        vantor2::MappaIn(m, 30, appoggio); vantor2::MappaIn(m, 590, sbalzo);
        m(634, NumMaterSolaio); m(635, NumSchema); m(639, NumAppIndVer);
        for (std::size_t i = 0; i < 3; ++i) m(643 + 4 * i, TensLimCls[i]);
        for (std::size_t i = 0; i < 3; ++i) m(655 + 4 * i, TensLimTon[i]);
        m(667, AreaSezione); m(671, EsitoVerifica); m(672, H); m(676, IndStream); m(684, TipoSolaio);
        m(685, SolaioInAcciaio);
    }
    bool operator==(const TBalcone&) const = default;

    bool SolaioASecco() const { return TipoSolaioASecco(TipoSolaio); }
    void get_Risultati_Stc(TDatiVerSolaio& dati) const;
    void Set_Risultati_Stc(const TDatiVerSolaio& dati);
    void get_Risultati_Pendrel(ITpdl_class& modello, TSolaioMemorizzato& dati) const;
    void Set_Risultati_Pendrel(const ITpdl_class& modello, const TSolaioMemorizzato& dati);
};

// Files of whole records (the strips' and the balconies' files): record k
// (from 0) at k times the record size. Writes go through a temporary copy and
// a rename, so a failed write leaves the earlier file whole.
template <class R>
void ScriviFileRecord(const std::filesystem::path& p, const std::vector<R>& recs)
{
    std::vector<uint8_t> b;
    b.reserve(recs.size() * R::Dimensione);
    for (const auto& r : recs) {
        const auto img = vantor2::ImmagineDi(r);
        b.insert(b.end(), img.data(), img.data() + R::Dimensione);
    }
    vantor::SalvaFileSicuro(p, b.data(), b.size());
}
void ControllaDimensioneFileRecord(const std::filesystem::path& p, std::size_t dimFile, std::size_t dimRecord);
template <class R>
std::vector<R> LeggiFileRecord(const std::filesystem::path& p)
{
    const auto b = vantor::CaricaFile(p);
    ControllaDimensioneFileRecord(p, b.size(), R::Dimensione);
    std::vector<R> out;
    for (std::size_t o = 0; o < b.size(); o += R::Dimensione) {
        vantor::TImmagineByte<R::Dimensione> img;
        std::memcpy(img.data(), b.data() + o, R::Dimensione);
        out.push_back(vantor2::DaImmagine<R>(img));
    }
    return out;
}
// The records of a check family (strips, balconies) through the readers'
// gate (RecordVerificheDaLeggere): none when the family has none, an
// invalid family throws with the viewer's message.
template <class R>
std::vector<R> LeggiRecordVerifiche(const std::filesystem::path& base, TFamigliaRecord f,
                                    const nubrel::TInputMovra* modello)
{
    std::vector<R> out;
    for (const auto& b : LeggiRecordVerifiche(base, f, modello)) {
        if (b.size() != R::Dimensione)
            throw vantor::EFileDanneggiato(MessaggioRecordNonValidi(f) + ".");
        vantor::TImmagineByte<R::Dimensione> img;
        std::memcpy(img.data(), b.data(), R::Dimensione);
        out.push_back(vantor2::DaImmagine<R>(img));
    }
    return out;
}

// The width of floor one strip record stands for (cm): the joist spacing,
// else the joist's width, else a metre (a solid slab is checked per metre).
// The strip's section takes this width of topping, and the floor's bars are
// counted once on each such module.
inline float InterasseNervatureSolaio(const nubrel::TSolaio& s)
{
    const float b = s.LarghezzaTravetto > 0 ? s.LarghezzaTravetto : 100.0f;
    return s.Interasse > 0 ? s.Interasse : b;
}

// Outcome of the floor module's check from its 11 codes: 3 when any of code
// bytes 1 to 7 or byte 11 is set, else 1 (bytes 8 to 10 are warnings). A
// cancelled check window (`annullata`) keeps the check passed.
uint8_t EsitoCodiciVerificaSolaio(const std::array<uint8_t, 11>& codici, bool annullata = false);
// Outcome of the element: EV_OK when both the dry-floor check and the floor
// module's check gave 1 (a step that did not run counts as 1).
uint8_t EsitoElementoSolaio(uint8_t esitoSecco, uint8_t esitoModulo);
// Whether a dry-floor member passed only because it met no demand: every
// check made gave a ratio of 0 (no force, no deflection) and none failed.
// Such a member passed no check: it is not checked, never passed.
bool AstaSeccoSenzaDomanda(const quarnet::TPontar_Output& o);
bool AstaSeccoSenzaDomanda(const quarnet::TQORVA_Result_Verifiche& v);
inline constexpr const char* TestoAstaSenzaDomanda = "Non sollecitata (nessuna verifica)";
// Outcome of span k (1..nAste) of a strip: 1 passed, 0 not (failed, or
// its dry member met no demand and so was not checked).
void EsitiCampateSolaio(bool secco, const TSolaioMemorizzato& d, int32_t nAste, TSolaiTraveContinua& s);

// ---------------------------------------------------------------------------
// Check of a strip or balcony through the floor module.

// General data the floor module receives (loads in daN/m², lengths in mm).
struct TPDL_DatiGen {
    std::string Nome;                       // at most 30 characters
    uint8_t TySolaio = 0;                   // 0 wet (cast), 1 dry
    int32_t G2Secco = 0, QSecco = 0;        // dry-floor loads
    int32_t G2Umido = 0, QUmido = 0;        // wet-floor loads
    int32_t QSbalzi = 0;                    // largest service load of the cantilevers
    float GammaG1Sfav = 0, GammaG1Fav = 0, GammaG2Sfav = 0, GammaG2Fav = 0, GammaQSfav = 0, GammaQFav = 0;
    float LarghezzaAppoggio1 = 0, QuotaAppoggio1 = 0; // first support: width and elevation (cm)
    int32_t Copriferro = 0;                 // mm
    int32_t NumMaxFerri = 0;                // the fixed values of the floor module
    float LunghezzaAncoraggio = 0, CoefMinimoArm = 0, PercMinTaglio = 0, PercMinRipartizione = 0;
    bool PresSagomati = false, Fase1_Def_Esegui = false;
    float Fase1_Def_Freccia = 0;
    // Wet kinds 2, 6, 7 and 13: characteristic, frequent, quasi-permanent.
    std::array<bool, 3> Fase2_Def_Esegui{};
    std::array<float, 3> Fase2_Def_Freccia{}, Fase2_Def_Freccia_Sbalzi{};
    // Dry kinds: resistance and deflection switches (rare, frequent,
    // quasi-permanent) and the deflection limits of span and cantilever.
    std::array<bool, 3> Res{}, Def{};
    std::array<int32_t, 4> LimitiCampata{}, LimitiSbalzo{}; // steel: Umax, Uvar; timber: Ui, Ufn, Uf
    float Controfreccia = 0;
    uint8_t TipoControllo = 0, TipoControllo2 = 0;
    int32_t TipoSolaioMax = 0;              // largest floor code of the cantilevers
    // The load equivalent to the vertical seismic action on the cantilevers
    // (daN/m², CaricoSismaSbalziDaAppoggi): not 0, the floor module takes
    // its seismic condition on them.
    int32_t CaricoSismaSbalzi = 0;
    bool operator==(const TPDL_DatiGen&) const = default;
};

// Floor record the floor module receives.
struct TGRUFO_Solaio {
    bool Secco = false;
    int32_t Numero = 0;                     // repeated ribs, profiles or joists per section
    int32_t CodiceTipo = 0;                 // floor-module floor-type code (11 strengthened)
    float Larghezza = 0;                    // section width (cm)
    nubrel::TSolaio Tipologia;              // the floor type's section
    std::string NomeProfilo;                // steel profile, at most 30 characters
    bool ConsolidamentoPresente = false;
    bool ConsolidamentoTipo22 = false;
    // Kinds 2 and 5: the profiled sheet's outline (at most 176 points), and
    // the code with which the section routines place the steel profile
    // (23 on a profiled sheet, 24 side by side, 0 alone).
    std::vector<vantor::TPointS> Lamiera;
    int32_t CodicePosizioneProfilo = 0;
    // Kind 13, timber beams under planking and a slab cast on metal
    // connectors (mm): the beam's height and the planking's thickness (a
    // beam height of 0: what the floor's depth leaves under the slab and
    // the planking); the connectors' spacing across the beam and along it
    // in the end zones, their diameter, the lengths embedded in the
    // concrete and driven into the timber, the connectors of one row.
    struct TLegnoCls {
        float AltezzaTrave = 0, SpessoreTavolato = 0;
        int16_t InterasseTrasv = 0, InterasseLong = 0, Diametro = 0, LunghezzaCls = 0, LunghezzaLegno = 0;
        uint8_t NumFile = 1;
        bool operator==(const TLegnoCls&) const = default;
    };
    TLegnoCls LegnoCls;
    // The floor type's strengthening; a connected concrete topping (kind
    // 22) is the floor module's topping of a strengthened timber floor.
    nubrel::TRinforzoSolaioDati Rinforzo;
    bool operator==(const TGRUFO_Solaio&) const = default;
};

// One added load action of the floor model: per floor-module member (first
// cantilever, spans, last cantilever) one pair of values.
struct TPdl_Carichi_Agg {
    std::string Nome;                       // at most 30 characters
    uint8_t Tipo = 0;                       // floor-module action kind
    uint8_t Durata = 0;                     // load-duration class
    std::vector<std::array<float, 2>> Valori;
    bool operator==(const TPdl_Carichi_Agg&) const = default;
};

// Materials of the floor model. A timber index of 0 leaves that timber
// undefined; so does an empty structural-steel record (floors without steel
// keep the editor's blank material).
struct TMaterialiSolaio {
    int ClsClasse = 0; float Clsfck = 0;    // concrete class value and fck (daN/cm²)
    bool AcciaioDefinito = false;
    TECSteel Acciaio;
    bool LegnoDefinito1 = false, LegnoDefinito2 = false;
    TMaterialeLegnoVerifica Legno1, Legno2;
    float GammaBarre = 1.15f, fykBarre = 450, ftkBarre = 540; // N/mm²
    bool operator==(const TMaterialiSolaio&) const = default;
};

// Combinations of one phase of the floor model, per check type: the fixed
// combinations, the user's, and the coefficients [action][combination].
struct TDatiCombinazioniSolaio {
    struct TTipo {
        int NumPrime = 0;                   // load conditions of the phase
        int NumUtente = 0;                  // user combinations
        std::vector<std::vector<float>> Coeff;
    };
    std::array<TTipo, 10> Tipi;
};

// A free end's own loads, which the general data do not carry: the
// cantilever's surface loads (daN/m², 0 = the strip's own: the floor type's
// weight, the strip's G2 and the cantilevers' service load), the parapet's
// line load along the free edge (daN/m) and the tip moment (daN·cm per
// metre of width, the railing's thrust by its arm). The parapet acts as a
// structural permanent load at the tip, the moment as the service load;
// both in the floor's service phase.
struct TCarichiSbalzoSolaio {
    bool Presente = false;
    float G1 = 0, G2 = 0, Q = 0, CaricoPunta = 0, MomentoPunta = 0;
    bool operator==(const TCarichiSbalzoSolaio&) const = default;
};

// Extent of the floor beam (mm): abscissae along the strip, elevations.
struct TIngombroSolaio {
    double XMin = 0, YMin = 0, XMax = 0, YMax = 0;
    bool operator==(const TIngombroSolaio&) const = default;
};
constexpr std::size_t MaxPuntiLamiera = 176;

// The floor model as the check fills it (the floor module implements it).
class Tpdl_class : public ITpdl_class {
public:
    virtual void ClearAll() = 0;
    virtual TPDL_DatiGen GetDatiGen() const = 0;
    virtual void SetDatiGen(const TPDL_DatiGen& d) = 0;
    virtual void SetSolaio(const TGRUFO_Solaio& s) = 0;
    virtual int NumNodi() const = 0;
    virtual void AddNodo() = 0;
    virtual void SetPt(int nodo, double x, double y) = 0;      // mm
    virtual void SetVincE(int nodo, int tipo, int larghezza) = 0; // larghezza mm
    virtual void SetCarichi_Agg(const std::vector<TPdl_Carichi_Agg>& c) = 0;
    // The own loads of the first and of the last member when it ends free.
    virtual void SetCarichiSbalzi(const TCarichiSbalzoSolaio& primo, const TCarichiSbalzoSolaio& ultimo) = 0;
    virtual void SetMateriali(const TMaterialiSolaio& m) = 0;
    virtual void ClearCombinazioni() = 0;
    virtual int GetNumAzioniFisse(int fase, int tipoVerifica) const = 0;
    virtual int GetNumCombinazioniFisse(int fase, int tipoVerifica) const = 0;
    virtual TDatiCombinazioniSolaio GetDatiCombinazioni(int fase) const = 0;
    // Position of node `nodo` (mm): abscissa along the strip, elevation.
    virtual std::array<double, 2> GetPt(int nodo) const = 0;
    // The model's added loads, as SetCarichi_Agg left them.
    virtual std::vector<TPdl_Carichi_Agg> Carichi_Agg() const = 0;

    // What the dry-floor check asks of the model besides the counts above.
    // Names of the fixed actions of a phase and check type, one per action.
    virtual std::vector<std::string> GetNomiAzioniFisse(int fase, int tipoVerifica) const = 0;
    // Their numbers: 1 .. GetNumAzioniFisse.
    virtual std::vector<int> GetListaAzioniFisse(int fase, int tipoVerifica) const;
    // The members of the floor beam as node pairs: each node to the next.
    virtual std::vector<std::array<int, 2>> GetIncidenzeAste() const;
    // The extent of the nodes; all zero for a model without nodes.
    virtual TIngombroSolaio CalcolaIngombro() const;
};

// Calculation, checks and windows of the floor module.
class IModuloSolai {
public:
    virtual ~IModuloSolai() = default;
    virtual std::unique_ptr<Tpdl_class> CreaModello() = 0;
    // TFpdl_Calcolo.EseguiCalcolo: the phases' results into the calculation
    // data (the second only for a wet floor).
    virtual bool EseguiCalcolo(Tpdl_class& m, std::string& messaggio, corlin::TDatiCalcoloSEF* fase1,
                               corlin::TDatiCalcoloSEF* fase2) = 0;
    // TFpdl_VerificheSecco.Verifica_PDLSecco: fills the result arrays and one
    // of the two summaries.
    virtual bool Verifica_PDLSecco(const std::filesystem::path& fileLavoro, Tpdl_class& m, TSolaioMemorizzato& dati,
                                   bool visualizza, corlin::TPreparaDatiInviluppo& inv,
                                   corlin::TDatiCalcoloSEF& calcolo) = 0;
    // TFpdl_Verifiche.EseguiVerifica and, with windows, its modal window
    // (the modal result; 2 = cancelled).
    virtual void EseguiVerifica(Tpdl_class& m, corlin::TPreparaDatiInviluppo* inv1, corlin::TPreparaDatiInviluppo* inv2,
                                quarnet::Tpdl_Dati_Output_ProgTCont& out) = 0;
    virtual int Showmodal(const std::string& titolo) = 0;
    // Whether the module checks this floor: when it does not, the floor is
    // calculated and its element stays not checked (outcome 0).
    virtual bool VerificaDisponibile(const Tpdl_class& m) const;
    // Why the module leaves a floor it calculated unchecked, in Italian
    // (empty when it says nothing): kept with the element, so the engineer
    // reads what the floor lacks.
    virtual std::string MotivoVerificaNonDisponibile(const Tpdl_class& m) const;
    // Why the last checks failed where their outcome codes do not say it,
    // in Italian: kept with the element beside its codes.
    virtual std::vector<std::string> MotiviVerifica() const;

    // The section routines of the floor record, by floor kind: the outline
    // of the floor type's profiled sheet (kinds 2 and 5), the properties of
    // the section built on it (`valore` the module's fixed 2500), and the
    // timber section of kind 10. The defaults add nothing: the module then
    // works from the floor type's dimensions, which the record carries.
    virtual std::vector<vantor::TPointS> Verx_LamGrecata(const nubrel::TSolaio& tipo);
    virtual void Ombrik_Solaio(TGRUFO_Solaio& s, float valore);
    virtual void Riempe_SezOmbrik_Wood(const nubrel::TSolaio& tipo, TGRUFO_Solaio& s);
};

// Floor-module action kind of a model action kind: 1..5 -> 0, 5, 1, 2, 4,
// any other 14 (not passed).
uint8_t ConvertiTipoAzioneUtente(int tipo);
// Floor-module code and repeated count of a floor kind; false for a kind
// the module does not take.
bool CodiceSolaioModulo(uint8_t tipoSolaio, int& codice, int& numero);

struct TAzioneSolaio {
    std::string Nome;
    int Tipo = 0;       // model kind
    uint8_t Durata = 0; // load-duration class
};
// Added loads from the model's actions: `valori(k, azione, sinistra)` gives
// the pair of support k (1..) on its left or right side for an action (from
// 0). Actions of kind 14 and actions without loads are left out.
std::vector<TPdl_Carichi_Agg> PreparaCarichiAggiuntiviSolaio(
    const nubrel::TSolaiATrCont& g, const std::vector<TAzioneSolaio>& azioni,
    const std::function<std::array<float, 2>(int, int, bool)>& valori);
// Loads of the general data from the supports and cantilevers (step of the
// check that fills the general data).
void CarichiSolaioDaAppoggi(const nubrel::TSolaiATrCont& g, bool secco, TPDL_DatiGen& d);
// Nodes and restraints of the floor model from the supports.
void NodiSolaioDaAppoggi(const nubrel::TSolaiATrCont& g, bool secco, Tpdl_class& m);
// The own loads of a cantilever of the strip (left: `sinistro`), as the
// slab calculator reads them: its G1, G2 and Q where it gives them, its tip
// load and tip moment; not present without the cantilever.
TCarichiSbalzoSolaio CarichiSbalzoDaAppoggi(const nubrel::TSolaiATrCont& g, bool sinistro);
// The building's seismic data a strip's cantilevers read.
struct TSismaSbalziSolaio {
    bool Sismico = false; // a seismic zone for the calculation
    vantor::TNormativa Norma = vantor::TNormativa::DM2018;
    // The building's analysis takes the vertical component.
    bool ComponenteVerticale = false;
    double ag = 0;   // the SLV ground acceleration on rock (g)
    double Sv = 0;   // the greatest ordinate of the SLV vertical design curve (g)
    double Psi2 = 0; // the storey's use
};
// The cantilevers of a strip that take the vertical seismic action: every
// one where the building's analysis takes the vertical component; else,
// under NTC 2008 and 2018, a cantilever longer than 4 m (NTC 2018 §7.2.2,
// NTC 2008 §7.2.1), under the Eurocodes one longer than 5 m where the
// vertical design ground acceleration, 0.90 ag at most (EN 1998-1 Table
// 3.4), passes 0.25 g (EN 1998-1 4.3.3.5.2). None outside a seismic zone,
// nor under the older codes. The load equivalent to it (daN/m², rounded
// up): the cantilever's seismic weight G1 + G2 + ψ2 Q (its own loads where
// it gives them, else its support's outer side) times Sv, the curve's
// plateau (the cantilever's own vertical period is not known here), the
// larger of the two ends; 0: none.
int32_t CaricoSismaSbalziDaAppoggi(const nubrel::TSolaiATrCont& g, const TSismaSbalziSolaio& s);
// The same from the model: its seismic zone, code, vertical component,
// its SLV vertical design curve (CurvaVerticaleSlvSolai) and the storey's ψ2.
TSismaSbalziSolaio SismaSbalziModello(const nubrel::TInputMovra& m, int piano);
// The SLV vertical design curve the floors' cantilevers read, ordinates in
// the units of `g`: reduced by the building's q of the vertical component
// (1.5 at most) where its regime is dissipative (RegimeDissipativoPiano, the
// member checks' rule); where it is not (non-dissipative
// behaviour, or the non-dissipative ductility class of the NTC) by q = 1 at
// most, two thirds of the vertical component's 1.5 (NTC 2018 §7.3.1, q_ND =
// 2/3 q_CD, not below 1): a non-dissipative building's cantilevers take the
// action too, and no smaller.
nubrel::TSpettroSito CurvaVerticaleSlvSolai(const nubrel::TInputMovra& m, double g);
// The envelope definitions of one phase of the floor model for the listed
// check types, handed to `inv` with the calculation data.
// The coefficients of one check type of a phase into an envelope definition:
// actions 1..`numAzioni` (rows) by `numComb` combinations, the same for every
// element group of the floor.
void ConvertiDatiCombSingola(const TDatiCombinazioniSolaio::TTipo& dati, int numAzioni, int numComb,
                             corlin::TDatiInviluppo& d);
void PreparaInviluppiSolaio(corlin::TPreparaDatiInviluppo& inv, corlin::TDatiCalcoloSEF& calcolo, int fase,
                            int numCombAgg, const std::vector<int>& tipiVerifica, const Tpdl_class& m);

// The last step of the check: the outcome into the current record, and the
// floor module's state appended to its blob (the record's IndStream moves).
void MemorizzaRisultatiSolaio(bool striscia, TSolaiTraveContinua* stc, TBalcone* bal, uint8_t esito,
                              const Tpdl_class& m, const TSolaioMemorizzato& dati);

// The floor-module check of the current strip (`striscia`) or balcony: the
// floor model from the model and `g`, calculation, checks, outcomes, and
// the stored entry appended to the element's blob. `cartella` is the
// working folder of the temporary calculation files.
// The outcome is set on the record at once; the appending of the stored
// entry (which moves the record's IndStream) is handed to `memorizza` when
// given, so that a run over many elements appends in record order.
void CalcolaVerificaSolaioTraveContinua(bool striscia, TSolaiTraveContinua* stc, TBalcone* bal,
                                        const nubrel::TInputMovra& modello, const TPreferenzeVerifiche& pref,
                                        const nubrel::TSolaiATrCont& g, bool visualizza, IModuloSolai& modulo,
                                        const std::filesystem::path& cartella,
                                        const std::function<void(std::function<void()>)>& memorizza = {});

// ---------------------------------------------------------------------------
// Plate results file.
// Blocks of the plate check's output, kept as the packed images of their
// declared sizes (the sizes the file holds).
using TDatiArmTaglio = vantor::TImmagineByte<40>;
// The fields of a TDatiArmTaglio (a plate's links, or a node's punching
// links): the direction byte, the diameter (mm), the legs per metre of
// width, per metre of length and per square metre (int32), the greatest
// leg spacings across and along, the chosen ones (cm), the required and
// the provided area (Singles).
namespace ArmTaglioPia {
constexpr std::size_t Direzione = 0, FiTon = 1, NumBracciProMod = 4, NumBracciStaffeProConcio = 8,
                      NumTotBracciProVol = 12, DistMaxStaffeTrasv = 16, DistMaxStaffeLong = 20,
                      DistBracciStaffeTrasv_Prog = 24, DistBracciStaffeLong_Prog = 28, AStaffStrettNec = 32,
                      AStaffDisp = 36;
static_assert(AStaffDisp + 4 == TDatiArmTaglio::Dimensione, "the links' record ends with the provided area");
} // namespace ArmTaglioPia
using T_APBl = vantor::TImmagineByte<8068>;
using TDatiVerFlexSlu = vantor::TImmagineByte<64>;
using TDatiVerTaglio = vantor::TImmagineByte<52>;
using TDatiVerSLE = vantor::TImmagineByte<360>;
using TDatiControlloSpessore = vantor::TImmagineByte<12>;
using T_DATI_Ver_BlokSec = vantor::TImmagineByte<608>;
using TRecordVerCapPortante_Pia = vantor::TImmagineByte<440>;
struct TDatiArmPia {
    TDatiArmTaglio DatiArmTaglio;
    T_APBl Arm_Prog_BloccoP;
    std::vector<T_APBl> Arm_Prog_BlocchiSec;
    std::vector<TDatiArmTaglio> Arm_T_Punz_BlocciSec;
    bool operator==(const TDatiArmPia&) const = default;
};
struct TDatiVerifiche {
    TDatiVerFlexSlu FlexSlu;
    TDatiVerTaglio Taglio;
    TDatiVerSLE SLE;
    TDatiVerFlexSlu RisVer_SLD;
    TDatiVerTaglio Taglio_SLD;
    TDatiControlloSpessore DatiControlloSpessore;
    T_DATI_Ver_BlokSec Ver_BlokSec;
    std::vector<T_DATI_Ver_BlokSec> Vett_Ver_BlokSec;
    bool operator==(const TDatiVerifiche&) const = default;
};
// The punching links of a zone's column as the check laid them: Rout the
// distance (cm) from the column's faces of the perimeter uout beyond which
// the concrete alone holds again, Perimetri the perimeters of legs (the
// first at 0.5·d, the others sr apart, the last within 1.5·d of uout).
struct TPerimetriPunzonamentoZona {
    float Rout = 0;
    int32_t Perimetri = 0;
    bool operator==(const TPerimetriPunzonamentoZona&) const = default;
};
struct TDatiOutput_Pia {
    vantor::TImmagineByte<35> RecordCodiciErrorPia, RecordCodiciError_BlSec;
    TDatiArmPia DatiArmPia;
    TDatiVerifiche DatiVerifiche;
    TRecordVerCapPortante_Pia RecordVerCapPortante_Pia;
    bool BPres_Bl_Sec = false;
    float DistArm_ProGraficiz = 0;
    // Per zone, in the zones' order: how far (cm) its column's punching
    // links run beyond the zone's outline, out to the last perimeter of legs
    // the check counts (within 1.5·d of the perimeter where the concrete
    // alone holds); 0 where they stay inside it. Kept after the entry's
    // other blocks behind a tag byte no boolean takes: an entry written
    // before holds none (empty), and reading it takes nothing of the next.
    std::vector<float> StaffeOltreZona;
    // Per zone, in the zones' order: the perimeters of its column's punching
    // links (0 and 0 where the concrete alone holds or the rule lays none).
    // Kept behind their own tag after StaffeOltreZona's block: an entry
    // written before holds none.
    std::vector<TPerimetriPunzonamentoZona> PerimetriZona;
    // The cracking moment per metre of width of the plate's uncracked
    // section (daN·cm/m), the one its zones share: the moment the service
    // cracks are measured against. Kept behind its own tag after the other
    // blocks: an entry written before holds none (not the moment 0).
    std::optional<float> MomentoFessurazione;
    bool operator==(const TDatiOutput_Pia&) const = default;
};
// The tag byte before StaffeOltreZona in a plate output entry (every entry
// starts with a boolean, 0 or 1), the one before PerimetriZona and the one
// before MomentoFessurazione.
constexpr uint8_t EtichettaStaffeOltreZona = 0xA5;
constexpr uint8_t EtichettaPerimetriZona = 0xA6;
constexpr uint8_t EtichettaMomentoFessurazione = 0xA7;
// Appends the plate output at the end of ".PlateeRis"; -1 for a plate that
// is not reinforced concrete (material code not 0).
int64_t AccodaRisultatiPlatea(uint8_t materiale, const TDatiOutput_Pia& out);
void LeggiRisultatiPlatea(uint8_t materiale, TDatiOutput_Pia& out, int64_t offset);

} // namespace checkdata
