/*
 * Keeps the model of a floor strip, a chain of nodes joined by consecutive members with its loads,
 * materials and combination tables, and moves it to and from byte records of fixed layout. Edits
 * that can change the load patterns go through RigeneraCarichiDinamici, which resets the
 * combination tables when the number of patterns moves, while AggiornaAzioneSisma follows the
 * cantilever ends. AggiornaCombinazioni does the same work but carries the user's own combinations
 * over and words a notice. The check road fills the model through SetDatiGen, SetSolaio and
 * SetMateriali; the last reads the floor type that SetSolaio stored, so it comes after it.
 */
#include "modules/pendrel/pdl_class.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

#include "modules/pendrel/Pdl_Combinazioni.h"
#include "modules/pendrel/Pdl_SezioniFEM.h"
#include "modules/pendrel/Pdl_VerificheSecco.h"
#include "platform/vantor/Codifica.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"

namespace pendrel {

// ---------------------------------------------------------------------------
// Byte blocks.

void TBloccoByte::Controlla(std::size_t off, std::size_t n) const
{
    // The offset is tested first so that the unsigned subtraction cannot wrap: with 10 bytes and
    // offset 12, 10 - 12 would be a huge number and the second test would pass.
    if (off > b_.size() || n > b_.size() - off)
        throw vantor::ERangeError("offset " + std::to_string(off) + " in un record di " + std::to_string(b_.size()) +
                                  " byte");
}

// A string slot is a length byte followed by n characters, n + 1 bytes in all. A stored length
// above n is cut to n, so a damaged length byte cannot read into the next field.
std::string TBloccoByte::GetStringa(std::size_t off, int n) const
{
    Controlla(off, static_cast<std::size_t>(n) + 1);
    const std::size_t l = std::min<std::size_t>(b_[off], static_cast<std::size_t>(n));
    return vantor::AnsiToUtf8(std::string_view(reinterpret_cast<const char*>(b_.data() + off + 1), l));
}

// The length limit counts ANSI bytes, after the conversion from UTF-8: an accented letter that
// takes two bytes in UTF-8 fills one place of a single-byte code page. Longer text is cut without
// an error.
void TBloccoByte::SetStringa(std::size_t off, int n, const std::string& utf8)
{
    Controlla(off, static_cast<std::size_t>(n) + 1);
    std::string a = vantor::Utf8ToAnsi(utf8);
    if (a.size() > static_cast<std::size_t>(n))
        a.resize(static_cast<std::size_t>(n));
    // The whole slot is zeroed first, so the tail of a longer earlier string does not stay behind
    // in the bytes that get saved.
    std::fill(b_.begin() + static_cast<std::ptrdiff_t>(off), b_.begin() + static_cast<std::ptrdiff_t>(off) + n + 1,
              uint8_t{0});
    b_[off] = static_cast<uint8_t>(a.size());
    std::memcpy(b_.data() + off + 1, a.data(), a.size());
}

// ---------------------------------------------------------------------------
// Node and member records at their stream offsets.

namespace {

// Action numbers start at 1, so the first load pair lies at 105 + 8 = 113. The strides leave room
// for ten actions of two floats in each of the two phases, and the last pair ends at 273.
std::size_t OffCarNodo(int f, int a) { return 105 + 80 * static_cast<std::size_t>(f) + 8 * static_cast<std::size_t>(a); }
// The moments follow the node loads without a gap: phase 0, action 1 lies at 269 + 4 = 273.
std::size_t OffMomNodo(int f, int a) { return 269 + 40 * static_cast<std::size_t>(f) + 4 * static_cast<std::size_t>(a); }
// The global loads start at 202 + 8 = 210, right after the twelve restraint doubles (114 + 12 * 8
// = 210).
std::size_t OffCarGlob(int f, int a) { return 202 + 80 * static_cast<std::size_t>(f) + 8 * static_cast<std::size_t>(a); }
// The local loads start at 370, where the global ones of the second phase end.
std::size_t OffCarLoc(int f, int a) { return 362 + 80 * static_cast<std::size_t>(f) + 8 * static_cast<std::size_t>(a); }

} // namespace

// Writes into a copy of the image last read, so the bytes that have no field here go back to the
// stream as they came. The offsets must stay the same as in Leggi.
void TPDL_Nodo::Scrivi(vantor::TFlusso& s) const
{
    TBloccoByte b = Immagine;
    b.Set<float>(0, x);
    b.Set<float>(4, y);
    b.Set<uint8_t>(8, static_cast<uint8_t>(Vincolo));
    b.Set<int32_t>(9, LarghezzaAppoggio);
    b.Set<float>(13, Ky);
    b.Set<float>(17, Kr);
    b.Set<uint8_t>(21, perfKy);
    b.Set<uint8_t>(22, perfKr);
    b.Set<float>(23, Kx);
    b.Set<uint8_t>(27, perfKx);
    for (int f = 0; f < 2; ++f)
        for (int a = 1; a <= NumAzioniUtentePdl; ++a) {
            const auto& c = Carichi[static_cast<std::size_t>(f)][static_cast<std::size_t>(a - 1)];
            b.Set<float>(OffCarNodo(f, a), c.Fx);
            b.Set<float>(OffCarNodo(f, a) + 4, c.Fz);
            b.Set<float>(OffMomNodo(f, a), Momenti[static_cast<std::size_t>(f)][static_cast<std::size_t>(a - 1)]);
        }
    s.ScriviBytes(b.data(), b.size());
}

void TPDL_Nodo::Leggi(vantor::TFlusso& s)
{
    s.LeggiBytes(Immagine.data(), Immagine.size());
    const auto& b = Immagine;
    x = b.Get<float>(0);
    y = b.Get<float>(4);
    const uint8_t v = b.Get<uint8_t>(8);
    // The code is checked before the cast, because an enum value outside the list would slip
    // through the comparisons on restraints elsewhere. When this throws, the image and the
    // coordinates have already been replaced, so the node is half read and should be discarded.
    if (v > static_cast<uint8_t>(Tpdl_VincE::VE_SoloOrizzontale))
        throw vantor::EFileDanneggiato("File del solaio danneggiato: vincolo di codice " + std::to_string(v) +
                                       " non previsto (ammessi da 0 a 6)");
    Vincolo = static_cast<Tpdl_VincE>(v);
    LarghezzaAppoggio = b.Get<int32_t>(9);
    Ky = b.Get<float>(13);
    Kr = b.Get<float>(17);
    perfKy = b.Get<uint8_t>(21) != 0;
    perfKr = b.Get<uint8_t>(22) != 0;
    Kx = b.Get<float>(23);
    perfKx = b.Get<uint8_t>(27) != 0;
    for (int f = 0; f < 2; ++f)
        for (int a = 1; a <= NumAzioniUtentePdl; ++a) {
            auto& c = Carichi[static_cast<std::size_t>(f)][static_cast<std::size_t>(a - 1)];
            c.Fx = b.Get<float>(OffCarNodo(f, a));
            c.Fz = b.Get<float>(OffCarNodo(f, a) + 4);
            Momenti[static_cast<std::size_t>(f)][static_cast<std::size_t>(a - 1)] = b.Get<float>(OffMomNodo(f, a));
        }
}

namespace {
// Serialises a record to memory for the comparisons below. Two records are equal when their saved
// bytes are equal, which includes the bytes without a field and makes 0.0 and -0.0 different.
template <class R>
std::vector<uint8_t> Byte(const R& r)
{
    vantor::TFlussoMemoria f;
    r.Scrivi(f);
    return f.Dati();
}
} // namespace

bool TPDL_Nodo::operator==(const TPDL_Nodo& o) const { return Byte(*this) == Byte(o); }
bool TPDL_Asta::operator==(const TPDL_Asta& o) const { return Byte(*this) == Byte(o); }

// Works like the node's writer, from a copy of the image: bytes 8 and 9, between the node indices
// and PosVer, are among those that pass through untouched.
void TPDL_Asta::Scrivi(vantor::TFlusso& s) const
{
    TBloccoByte b = Immagine;
    b.Set<int32_t>(0, NodoI);
    b.Set<int32_t>(4, NodoJ);
    b.Set<int64_t>(10, PosVer);
    for (std::size_t k = 0; k < 12; ++k)
        b.Set<double>(114 + 8 * k, VincInt.V[k]);
    for (int f = 0; f < 2; ++f)
        for (int a = 1; a <= NumAzioniUtentePdl; ++a) {
            const auto& g = CarGlob[static_cast<std::size_t>(f)][static_cast<std::size_t>(a - 1)];
            const auto& l = CarLoc[static_cast<std::size_t>(f)][static_cast<std::size_t>(a - 1)];
            b.Set<float>(OffCarGlob(f, a), g.Qx);
            b.Set<float>(OffCarGlob(f, a) + 4, g.Q);
            b.Set<float>(OffCarLoc(f, a), l.Qx);
            b.Set<float>(OffCarLoc(f, a) + 4, l.Q);
        }
    s.ScriviBytes(b.data(), b.size());
}

// Reads the node indices as stored, without checking them against the model; LunghezzaAsta and the
// searches by point test them before use.
void TPDL_Asta::Leggi(vantor::TFlusso& s)
{
    s.LeggiBytes(Immagine.data(), Immagine.size());
    const auto& b = Immagine;
    NodoI = b.Get<int32_t>(0);
    NodoJ = b.Get<int32_t>(4);
    PosVer = b.Get<int64_t>(10);
    for (std::size_t k = 0; k < 12; ++k)
        VincInt.V[k] = b.Get<double>(114 + 8 * k);
    for (int f = 0; f < 2; ++f)
        for (int a = 1; a <= NumAzioniUtentePdl; ++a) {
            auto& g = CarGlob[static_cast<std::size_t>(f)][static_cast<std::size_t>(a - 1)];
            auto& l = CarLoc[static_cast<std::size_t>(f)][static_cast<std::size_t>(a - 1)];
            g.Qx = b.Get<float>(OffCarGlob(f, a));
            g.Q = b.Get<float>(OffCarGlob(f, a) + 4);
            l.Qx = b.Get<float>(OffCarLoc(f, a));
            l.Q = b.Get<float>(OffCarLoc(f, a) + 4);
        }
}

// ---------------------------------------------------------------------------
// Combination data of one phase.

void TSupp_11_faseDatiCC::NumAzioniUtente(int n) { B.Set<uint8_t>(0, static_cast<uint8_t>(std::clamp(n, 0, 255))); }

// The counts sit in one byte for each check type, bytes 1 to 8, hence types 0 to 7 here although
// the coefficient tables accept types up to 9.
int TSupp_11_faseDatiCC::NumCombUtente(int tipo) const
{
    if (tipo < 0 || tipo > 7)
        vantor::LanciaRangeError(tipo, 0, 7);
    return B.Get<uint8_t>(1 + static_cast<std::size_t>(tipo));
}

// The count is clamped to what a byte holds: 300 is stored as 255 and -1 as 0, where a plain cast
// would give 44 and 255.
void TSupp_11_faseDatiCC::NumCombUtente(int tipo, int n)
{
    if (tipo < 0 || tipo > 7)
        vantor::LanciaRangeError(tipo, 0, 7);
    B.Set<uint8_t>(1 + static_cast<std::size_t>(tipo), static_cast<uint8_t>(std::clamp(n, 0, 255)));
}

// Action names are numbered from 1 in slots of 13 bytes, a length and 12 characters: name 1 at
// byte 11, name 2 at byte 24.
std::string TSupp_11_faseDatiCC::NomeAzioneUtente(int k) const
{
    if (k < 1 || k > NumAzioniUtentePdl)
        vantor::LanciaRangeError(k, 1, NumAzioniUtentePdl);
    return B.GetStringa(11 + 13 * static_cast<std::size_t>(k - 1), 12);
}

void TSupp_11_faseDatiCC::NomeAzioneUtente(int k, const std::string& s)
{
    if (k < 1 || k > NumAzioniUtentePdl)
        vantor::LanciaRangeError(k, 1, NumAzioniUtentePdl);
    B.SetStringa(11 + 13 * static_cast<std::size_t>(k - 1), 12, s);
}

namespace {
// Each check type has a block of 20000 bytes, made of 50 action rows of 100 floats. Type 1, action
// 2, combination 3 lies at 141 + 20000 + 800 + 12 = 20953. Each index is checked on its own
// because a combination index of 100 would otherwise fall silently on the first combination of the
// next action.
std::size_t OffCoeff(int tipo, int azione, int comb)
{
    if (tipo < 0 || tipo > 9)
        vantor::LanciaRangeError(tipo, 0, 9);
    if (azione < 0 || azione >= TSupp_11_faseDatiCC::MaxAzioni)
        vantor::LanciaRangeError(azione, 0, TSupp_11_faseDatiCC::MaxAzioni - 1);
    if (comb < 0 || comb >= TSupp_11_faseDatiCC::MaxComb)
        vantor::LanciaRangeError(comb, 0, TSupp_11_faseDatiCC::MaxComb - 1);
    return 141 + 20000 * static_cast<std::size_t>(tipo) + 400 * static_cast<std::size_t>(azione) +
           4 * static_cast<std::size_t>(comb);
}
} // namespace

float TSupp_11_faseDatiCC::Coeff(int tipo, int azione, int comb) const { return B.Get<float>(OffCoeff(tipo, azione, comb)); }
void TSupp_11_faseDatiCC::Coeff(int tipo, int azione, int comb, float v) { B.Set<float>(OffCoeff(tipo, azione, comb), v); }
void TSupp_11_faseDatiCC::AzzeraTabella(int tipo)
{
    // OffCoeff also checks the type, so the 20000 bytes cleared belong to one existing table.
    const std::size_t o = OffCoeff(tipo, 0, 0);
    std::memset(B.data() + o, 0, 20000);
}

// ---------------------------------------------------------------------------
// The model.

Tpdl_class::Tpdl_class(bool isPendrelApp) : IsPendrelApp(isPendrelApp) {}
Tpdl_class::~Tpdl_class() = default;

// The record is zeroed first, so a setting not named below starts at zero. Inizializza touches
// only the record passed in; patterns and tables are left to the caller, as Clear does.
void Tpdl_class::Inizializza(TPDL_DatiGen& dg)
{
    dg.B.Azzera();
    dg.Normativa(6);
    dg.B.Set<uint8_t>(289, 1);
    dg.B.Set<float>(293, 0.3f);
    dg.PassoArmBaseLong(250);
    dg.PassoArmBaseTrasv(250);
    dg.DiamArmBaseLong(8);
    dg.DiamArmBaseTrasv(8);
    dg.CopriferroSup(20);
    const std::array<float, 5> v377{150, 200, 400, 50, 2};
    for (std::size_t i = 0; i < 5; ++i)
        dg.B.Set<float>(377 + 4 * i, v377[i]);
    dg.GammaG1(1.3f);
    dg.GammaG1Fav(1.0f);
    dg.GammaG2(1.5f);
    dg.GammaG2Fav(0);
    dg.GammaQ(1.5f);
    dg.GammaQFav(0);
    dg.B.Set<float>(453, 0.2f);
    const std::array<float, 4> v457{200, 400, 200, 400};
    for (std::size_t i = 0; i < 4; ++i)
        dg.B.Set<float>(457 + 4 * i, v457[i]);
    dg.VerDeformQuasiPerm(1);
    dg.B.Set<int32_t>(508, 2);
    const std::array<int32_t, 5> g{250, 300, 500, 350, 300};
    for (std::size_t i = 0; i < 5; ++i) {
        // Both groups start from the same five values, so they differ only once one of them is
        // edited.
        dg.B.Set<int32_t>(TPDL_DatiGen::Gruppo1[i], g[i]);
        dg.B.Set<int32_t>(TPDL_DatiGen::Gruppo2[i], g[i]);
    }
    dg.B.Set<uint8_t>(525, 1);
    dg.B.Set<uint8_t>(566, 1);
    dg.CopriferroInf(8);
    // The service load of category A (residential) of NTC 2018 Tab. 2.5.I.
    const auto psi = CoefficientiPsi(0);
    // The three factors come from the same table as the rest of the module, through
    // CoefficientiPsi, instead of being written here a second time.
    dg.Psi0(psi[0]);
    dg.Psi1(psi[1]);
    dg.Psi2(psi[2]);
}

namespace {

// The modulus agrees with the class: fcm = 25 + 8 = 33, and 22000 * 3.3^0.3 gives about 31476. A
// change of fck here needs a new Ecm, since the setters are called with independent values.
TMat_Concrete ClsDefault()
{
    // C25/30 (class code 4) of NTC 2018 §11.2.10: Ecm = 22000 (fcm/10)^0.3.
    TMat_Concrete c;
    c.B.Set<uint8_t>(0, 4);
    c.Rck(30);
    c.fck(25);
    c.Ecm(31476);
    c.Poisson(0.2f);
    c.PesoArmato(2400);
    c.PesoNominaleArmato(2400);
    c.GammaC(1.5f);
    return c;
}

// Strengths and modulus are in N/mm²: a yield of 450 divided by the factor 1.15 gives a design
// strength of about 391.
TMat_BarraM BarraDefault()
{
    TMat_BarraM b;
    b.ftk(540);
    b.fyk(450);
    b.Gamma(1.15f);
    b.E(200000);
    b.Peso(7850);
    return b;
}

// Structural steel with yield 235 and ultimate strength 360 N/mm². SetMateriali replaces these
// values when the check road names a steel, or zeroes the strengths for a dry steel floor that
// names none.
TECSteel AcciaioDefault()
{
    TECSteel s;
    s.B.Set<uint8_t>(0, 1);
    s.fyk(235);
    s.ftk(360);
    s.Gamma(1.05f);
    s.E(210000);
    s.Peso(7850);
    return s;
}

// Sets stiffness and density only; the strengths stay as WdT_MatWood constructs them. A class
// other than 2 takes the lower values.
WdT_MatWood LegnoDefault(uint8_t classe)
{
    // Softwood C24 of EN 338 for the joists (grade 2), C16 for the planking.
    WdT_MatWood w;
    w.Classe(classe);
    if (classe == 2) {
        w.E0mean(11000);
        w.Gmean(690);
        w.PesoSpecifico(420);
        w.rhom(420);
    } else {
        w.E0mean(8000);
        w.Gmean(500);
        w.PesoSpecifico(370);
        w.rhom(370);
    }
    return w;
}

// Whether a node holds the floor vertically in service: a support, or
// springs that are rigid or stiff vertically (a spring of no vertical
// stiffness holds nothing: its tip ends a cantilever).
bool Supporto(const TPDL_Nodo& n)
{
    // A rigid spring counts even with Ky at 0, since perfKy alone is enough. The seismic test, the
    // list of cantilever members and their own loads all ask this function, so they agree on where
    // a cantilever ends.
    if (n.Vincolo == Tpdl_VincE::VE_Molle)
        return n.perfKy || n.Ky > 0;
    const auto v = n.Vincolo;
    return v != Tpdl_VincE::VE_Libero && v != Tpdl_VincE::VE_Puntello && v != Tpdl_VincE::VE_SoloOrizzontale;
}

} // namespace

// Builds the default model: one member of 5000 mm between two free nodes. The general data come
// first because AddNodo already reads the seismic flag and the load data while it rebuilds the
// patterns.
void Tpdl_class::Clear()
{
    Inizializza(FDatiGen);
    ClearAll();
    AddNodo(0);
    AddNodo(1);
    FNodo[0].x = 0;
    FNodo[1].x = 5000;
    // AddNodo creates members from the third node on, so the member between the first two has to
    // be laid by hand.
    FAsta.assign(1, TPDL_Asta{});
    FAsta[0].NodoI = 0;
    FAsta[0].NodoJ = 1;
    FMatCLS = ClsDefault();
    FMatBarra = BarraDefault();
    FMatSteel = AcciaioDefault();
    FMatTavolato = LegnoDefault(0);
    FMatLegno = LegnoDefault(2);
    for (auto& d : FDatiCC)
        d.B.Azzera();
    FTySolaio = 0;
    FDatiGenVerifica = {};
    FCarichiSbalzi = {};
    // The setter is used, not a plain assignment, because it rebuilds the patterns from the
    // finished model. That rebuild resets the tables only when the number of patterns changes, so
    // they are reset explicitly afterwards.
    solaio(TGRUFO_Solaio{});
    ClearCombinazioni();
    FVetTipoCarichiUtenti.resize(21, 0);
}

// Empties the geometry, the floor record, the seismic action and the patterns; general data,
// materials and combination tables are not touched. The selected pattern goes back to -1, as there
// is none left to point at.
void Tpdl_class::ClearAll()
{
    FSolaio.B.Azzera();
    FSolaio.DatiLegnoCls = {};
    FAzione_sisma.clear();
    FCarDin.clear();
    FNodo.clear();
    FAsta.clear();
    CurrCarDin = -1;
}

// Whether the tables were rebuilt is not passed on here; the notice in FAvvisoCombinazioni tells
// it.
void Tpdl_class::CompletaDati() { AggiornaCombinazioni(); }

bool Tpdl_class::AzioneSismaRichiesta() const
{
    if (FDatiGen.Sisma() == 0 || NumNodi() == 0)
        return false;
    // An end that the service phase does not hold vertically ends a
    // cantilever, whatever holds it horizontally: its member is one of the
    // overhangs and takes the vertical action (a free, propped or only
    // horizontally held tip, or springs of no vertical stiffness; only a
    // vertical support makes it a span).
    auto estremoLibero = [&](int i) { return !Supporto(FNodo[static_cast<std::size_t>(i)]); };
    // The first and last node decide. An unsupported node between two supports does not call for
    // the seismic action.
    return estremoLibero(0) || estremoLibero(NumNodi() - 1);
}

namespace {

std::string NomeTipoVerifica(int t)
{
    switch (t) {
    case TV_Slv: return "Slv";
    case TV_SleGetto: return "Sle";
    case TV_Caratteristica: return "Sle caratteristica";
    case TV_Frequente: return "Sle frequenti";
    case TV_QuasiPermanente: return "Sle quasi permanenti";
    case TV_TensioniAmmissibili: return "T.A.";
    default: return std::to_string(t);
    }
}

// "n. 3, 5, 6" of combinations numbered from 1.
std::string NumeriCombinazioni(const std::vector<int>& c)
{
    std::string s = "n.";
    for (std::size_t i = 0; i < c.size(); ++i)
        s += (i == 0 ? " " : ", ") + std::to_string(c[i] + 1);
    return s;
}

} // namespace

// Brings patterns and seismic action in line with the model and returns true when the tables had
// to be rebuilt, with the reasons in FAvvisoCombinazioni. The test is on the presence of the
// seismic action and on the number of patterns, so new load values in the same number of patterns
// leave the tables and the user's coefficients alone.
bool Tpdl_class::AggiornaCombinazioni()
{
    // The tables hold one row per action: the seismic action and the
    // patterns the model held when they were built. A count that moved
    // leaves every later row on another action, so the tables are rebuilt.
    FAvvisoCombinazioni.clear();
    // What the model now needs is compared below with what it holds (SismaPresente); the stored
    // action is changed only after the old defaults have been taken.
    const bool sisma = AzioneSismaRichiesta();
    auto frames = CostruisciCarichiAlternati(*this);
    const bool cambiaSisma = sisma != SismaPresente();
    const bool cambiaFrame = frames.size() != FCarDin.size();
    if (!cambiaSisma && !cambiaFrame) {
        FCarDin = std::move(frames);
        if (FCarDin.empty())
            CurrCarDin = -1;
        return false;
    }
    // The tables as stored, and as the defaults of the old actions would
    // have them: a coefficient that differs is the engineer's.
    struct TPrima {
        std::array<TSupp_11_faseDatiCC, 3> tabelle, predefinite;
        std::array<std::array<int, 8>, 2> fisse{};
        std::array<int, 2> azioni{};
    };
    // Six tables are kept, and a table reaches up to byte 141 + 10 * 20000 = 200141, so they live
    // in one heap object and not in the stack frame.
    auto prima = std::make_unique<TPrima>();
    prima->tabelle = FDatiCC;
    // This first rebuild runs while the old seismic action and patterns are still in the model, so
    // it yields the old defaults and the old numbers of fixed combinations. Moved below the
    // replacement, the comparison would take each shifted row for a change by the user.
    ClearCombinazioni();
    prima->predefinite = FDatiCC;
    for (int f = 0; f < 2; ++f) {
        prima->azioni[static_cast<std::size_t>(f)] = GetNumAzioniFisse(f, 0);
        for (int t = 0; t < 8; ++t)
            prima->fisse[static_cast<std::size_t>(f)][static_cast<std::size_t>(t)] = GetNumCombinazioniFisse(f, t);
    }
    if (cambiaSisma) {
        if (sisma)
            FAzione_sisma.assign(1, Tgrufop_Carichi_f2{"Sisma", 4});
        else
            FAzione_sisma.clear();
    }
    FCarDin = std::move(frames);
    CurrCarDin = -1;
    // The stored tables are put back before the second rebuild, so whatever ClearCombinazioni does
    // not rewrite comes from them and not from the first rebuild.
    FDatiCC = prima->tabelle;
    ClearCombinazioni();

    std::string perche;
    if (cambiaSisma)
        perche = sisma ? "è stata aggiunta l'azione sismica \"Sisma\" (sisma attivo e un estremo del solaio non "
                         "trattenuto verticalmente: sbalzo)"
                 : FDatiGen.Sisma() == 0 ? "è stata tolta l'azione sismica (sisma non attivo)"
                                         : "è stata tolta l'azione sismica (nessun estremo del solaio è uno sbalzo)";
    if (cambiaFrame)
        perche += std::string(perche.empty() ? "" : "; ") +
                  "le condizioni di carico alternate sono cambiate con i nodi o i vincoli";
    std::string dettagli;
    const bool dueFasi = GetNumFasiCalcolo() == 2;
    for (int f = 0; f < 2; ++f) {
        const auto fi = static_cast<std::size_t>(f);
        const auto& vecchia = prima->tabelle[fi];
        const auto& predefinita = prima->predefinite[fi];
        auto& nuova = FDatiCC[fi];
        // Only the phase of the service actions has the seismic row (after
        // G1, G2 and Q): the later rows move by one with it.
        const int nAzPrima = std::min(prima->azioni[fi] + getNumAzioniUtente(f), TSupp_11_faseDatiCC::MaxAzioni);
        // A phase with fewer than three fixed actions has no seismic row, and its rows stay where
        // they are.
        const bool righeSisma = cambiaSisma && prima->azioni[fi] >= 3;
        // With G1, G2 and Q in rows 0 to 2, a user action in row 3 moves to row 4 when the seismic
        // action comes in, and one in row 4 goes back to row 3 when it goes. Row 3 itself is
        // skipped by the copy below when it was the seismic row, otherwise it would overwrite row
        // 2.
        auto riga = [&](int a) { return righeSisma && a >= 3 ? a + (sisma ? 1 : -1) : a; };
        for (int t : {TV_Slv, TV_SleGetto, TV_Caratteristica, TV_Frequente, TV_QuasiPermanente, TV_TensioniAmmissibili}) {
            const int fissePrima = prima->fisse[fi][static_cast<std::size_t>(t)], fisse = GetNumCombinazioniFisse(f, t);
            const int utente = vecchia.NumCombUtente(t);
            std::vector<int> modificate, tenute, sismiche, oltre;
            // Only the fixed combinations are compared here. The first coefficient that differs is
            // enough, and the break lists the combination once.
            for (int c = 0; c < fissePrima && c < TSupp_11_faseDatiCC::MaxComb; ++c)
                for (int a = 0; a < nAzPrima; ++a)
                    if (vecchia.Coeff(t, a, c) != predefinita.Coeff(t, a, c)) {
                        modificate.push_back(c);
                        break;
                    }
            // The user's own combinations: with the patterns unchanged each
            // keeps its coefficients on its actions' new rows, none on the
            // new seismic action; one that combined the removed seismic
            // action no longer holds.
            int tenuteN = 0;
            // When the number of patterns changes the loop does not run: the old rows have no
            // certain counterpart among the new patterns. The count is kept further down, so the
            // combinations remain in place to be defined again.
            for (int k = 0; k < utente && !cambiaFrame; ++k) {
                // The user's combinations are stored right after the fixed ones, so their column
                // depends on the number of fixed ones before the change.
                const int c = fissePrima + k;
                if (c >= TSupp_11_faseDatiCC::MaxComb)
                    break;
                // Without its seismic part the combination would be a different one under the same
                // number, so it is dropped and reported.
                if (righeSisma && !sisma && vecchia.Coeff(t, 3, c) != 0) {
                    sismiche.push_back(c);
                    continue;
                }
                // The kept combinations close up behind the new fixed ones. With 10 fixed before
                // and 8 now, and user columns 10, 11 and 12 of which 11 held the seismic action,
                // column 10 goes to 8 and column 12 to 9.
                const int cn = fisse + tenuteN;
                if (cn >= MaxCombinazioniPdl) {
                    oltre.push_back(c);
                    continue;
                }
                for (int a = 0; a < nAzPrima; ++a)
                    if (const int an = riga(a); an >= 0 && an < TSupp_11_faseDatiCC::MaxAzioni &&
                                                 !(righeSisma && !sisma && a == 3))
                        nuova.Coeff(t, an, cn, vecchia.Coeff(t, a, c));
                tenute.push_back(c);
                ++tenuteN;
            }
            // The count has to match the columns just written: a count left at the old value would
            // bring in columns that the copy did not fill.
            nuova.NumCombUtente(t, cambiaFrame ? utente : tenuteN);
            // Said for the check types of the phase, and for any other
            // table that held something of his.
            const auto validi = GetTipiVerValidi(f);
            const bool valido = std::find(validi.begin(), validi.end(), t) != validi.end();
            // A table gets no line in the notice when the user had nothing in it and either its
            // number of fixed combinations is unchanged or the phase does not use that check type.
            if ((fisse == fissePrima || !valido) && utente == 0 && modificate.empty())
                continue;
            std::string d = NomeTipoVerifica(t) + (dueFasi ? " fase " + std::to_string(f + 1) : std::string());
            d += ": predefinite " + std::to_string(fissePrima) +
                 (fisse != fissePrima ? ", ora " + std::to_string(fisse) : std::string());
            if (!modificate.empty())
                d += "; riassegnati i coefficienti predefiniti delle combinazioni modificate " +
                     NumeriCombinazioni(modificate);
            if (cambiaFrame && utente > 0)
                d += "; azzerate le " + std::to_string(utente) + " combinazioni aggiunte: ridefinirle";
            if (!tenute.empty()) {
                d += "; conservate le combinazioni aggiunte " + NumeriCombinazioni(tenute);
                // The user knows his combinations by number, so the notice says where they now
                // start: with 8 fixed ones the first is number 9.
                if (fisse != fissePrima)
                    d += ", ora dalla n. " + std::to_string(fisse + 1);
                if (cambiaSisma && sisma && righeSisma)
                    d += ", senza l'azione sismica";
            }
            if (!sismiche.empty())
                d += "; eliminate le combinazioni aggiunte " + NumeriCombinazioni(sismiche) +
                     ", che comprendevano l'azione sismica tolta";
            if (!oltre.empty())
                d += "; eliminate le combinazioni aggiunte " + NumeriCombinazioni(oltre) + ", oltre le " +
                     std::to_string(MaxCombinazioniPdl) + " ammesse";
            dettagli += (dettagli.empty() ? "" : ". ") + d;
        }
    }
    // The notice asks for a new calculation and new checks because earlier results refer to the
    // old rows and combination numbers.
    FAvvisoCombinazioni = "Attenzione: combinazioni di carico ricostruite: " + perche + "." +
                          (dettagli.empty() ? std::string() : " " + dettagli + ".") +
                          " Ripetere il calcolo e le verifiche.";
    return true;
}

// Adds up phases 0 and 1 over check types 0 to 7; the third table, which GetDatiCC can return, is
// not counted.
int Tpdl_class::NumCombinazioniUtente() const
{
    int n = 0;
    for (int fase = 0; fase < 2; ++fase)
        for (int t = 0; t <= 7; ++t)
            n += FDatiCC[static_cast<std::size_t>(fase)].NumCombUtente(t);
    return n;
}

void Tpdl_class::ControllaNodo(int i) const
{
    if (i < 0 || i >= NumNodi())
        vantor::LanciaRangeError(i, 0, NumNodi() - 1);
}
void Tpdl_class::ControllaAsta(int i) const
{
    if (i < 0 || i >= NumAste())
        vantor::LanciaRangeError(i, 0, NumAste() - 1);
}
// Phases count from 0 but actions from 1. Action 0, the state SetCurrentOp leaves, means that no
// action is chosen and is refused here, before the callers subtract 1 from it.
void Tpdl_class::ControllaSlotCarico(int fase, int azione) const
{
    if (fase < 0 || fase > 1)
        vantor::LanciaRangeError(fase, 0, 1);
    if (azione < 1 || azione > NumAzioniUtentePdl)
        vantor::LanciaRangeError(azione, 1, NumAzioniUtentePdl);
}

// The node is returned as a copy; changing it does not change the model, which is edited through
// the setters so that patterns and seismic action follow.
TPDL_Nodo Tpdl_class::getNodo(int num) const
{
    ControllaNodo(num);
    return FNodo[static_cast<std::size_t>(num)];
}
TPDL_Asta Tpdl_class::getAsta(int num) const
{
    ControllaAsta(num);
    return FAsta[static_cast<std::size_t>(num)];
}

void Tpdl_class::AddNodo(int pos)
{
    // The limit is tested before anything changes, so a refused node leaves the model as it was.
    if (NumNodi() >= MaxNodiPdl)
        throw vantor::EMovra("Solaio con più di " + std::to_string(MaxNodiPdl) + " nodi: non previsto.");
    // While the flag is set, SetVincE does not rebuild the patterns: at this point there is a node
    // more but not yet its member. The rebuild happens once, at the end.
    FOnCalcDin = true;
    FNodo.emplace_back();
    const int ultimo = NumNodi() - 1;
    int nuovo;
    // A position at or past the end appends a free node 2000 mm beyond the last one: after a node
    // at 5000 the new one stands at 7000.
    if (pos >= ultimo && pos != 0) {
        nuovo = ultimo;
        FNodo[static_cast<std::size_t>(ultimo)] = TPDL_Nodo{};
        FNodo[static_cast<std::size_t>(ultimo)].x = FNodo[static_cast<std::size_t>(ultimo - 1)].x + 2000;
        SetVincE(ultimo, Tpdl_VincE::VE_Libero, 0);
    } else if (pos == 0) {
        nuovo = 0;
        FNodo[0] = TPDL_Nodo{};
        FNodo[0].x = 0;
        SetVincE(0, Tpdl_VincE::VE_Libero, 0);
    } else {
        // The node appended above is taken off and the flag released before the error is raised; a
        // flag left set would stop SetVincE from rebuilding the patterns from then on.
        if (pos < 0) {
            FNodo.pop_back();
            FOnCalcDin = false;
            vantor::LanciaRangeError(pos, 0, ultimo);
        }
        nuovo = pos;
        const auto p = static_cast<std::size_t>(pos);
        // The new node halves the span before position pos, in whole millimetres. Between 0 and
        // 5001 the half 2500.5 rounds to 2501, and the node lands at 5001 - 2501 = 2500.
        const float v = std::round((FNodo[p].x - FNodo[p - 1].x) / 2);
        // The copy runs from the end backwards, so each node is moved before its place is
        // overwritten.
        for (int i = ultimo; i > pos; --i)
            FNodo[static_cast<std::size_t>(i)] = FNodo[static_cast<std::size_t>(i - 1)];
        FNodo[p] = TPDL_Nodo{};
        FNodo[p].Vincolo = Tpdl_VincE::VE_Libero;
        FNodo[p].perfKy = FNodo[p].perfKr = true;
        FNodo[p].x = FNodo[p + 1].x - v;
    }
    FNodo[static_cast<std::size_t>(nuovo)].y = 0;
    // n nodes carry n - 1 members, and member i joins nodes i and i + 1. The new member is
    // therefore appended at the end wherever the node went in: with two members present it joins
    // nodes 2 and 3. Loads and end restraints stay with the member's number, not with its place
    // along the strip.
    if (NumNodi() > 2) {
        TPDL_Asta a;
        a.NodoI = NumAste();
        a.NodoJ = a.NodoI + 1;
        FAsta.push_back(a);
    }
    FOnCalcDin = false;
    // The seismic action is settled before the patterns, since the new node may be an end of the
    // strip and change which ends are cantilevers.
    AggiornaAzioneSisma();
    RigeneraCarichiDinamici();
}

// Drops the last member, whichever node is erased: the remaining members still join node i to node
// i + 1, so no index has to be renumbered. The loads kept on the erased node go with it.
void Tpdl_class::CancNodo(int pos)
{
    ControllaNodo(pos);
    FNodo.erase(FNodo.begin() + pos);
    if (!FAsta.empty())
        FAsta.pop_back();
    AggiornaAzioneSisma();
    RigeneraCarichiDinamici();
}

// An index outside the model is ignored, whereas GetPt raises an error for it. The coordinates are
// narrowed to float, as they are stored in the record.
void Tpdl_class::SetPt(int num, double x, double y)
{
    if (num < 0 || num >= NumNodi())
        return;
    FNodo[static_cast<std::size_t>(num)].x = static_cast<float>(x);
    FNodo[static_cast<std::size_t>(num)].y = static_cast<float>(y);
}

std::array<double, 2> Tpdl_class::GetPt(int nodo) const
{
    ControllaNodo(nodo);
    return {FNodo[static_cast<std::size_t>(nodo)].x, FNodo[static_cast<std::size_t>(nodo)].y};
}

// Puts the nodes strictly between n1 and n2 on the straight line joining them, keeping their x.
// Between (0, 0) and (6000, 300) a node at x = 2000 gets y = 100. The two indices may come in
// either order.
void Tpdl_class::AllineaNodi(int n1, int n2)
{
    ControllaNodo(n1);
    ControllaNodo(n2);
    const auto& a = FNodo[static_cast<std::size_t>(n1)];
    const auto& b = FNodo[static_cast<std::size_t>(n2)];
    const double dx = b.x - a.x;
    for (int i = std::min(n1, n2) + 1; i < std::max(n1, n2); ++i) {
        auto& n = FNodo[static_cast<std::size_t>(i)];
        // With both ends at the same x there is no slope to interpolate, so the nodes take the
        // height of n1.
        n.y = dx != 0 ? static_cast<float>(a.y + (b.y - a.y) * (n.x - a.x) / dx) : a.y;
    }
}

// The support width is stored as given. Changes at an end node also renew the seismic action,
// because they can make or remove a cantilever; those at inner nodes cannot.
void Tpdl_class::SetVincE(int elemId, Tpdl_VincE tyV, int largApp)
{
    ControllaNodo(elemId);
    auto& n = FNodo[static_cast<std::size_t>(elemId)];
    n.Vincolo = tyV;
    n.LarghezzaAppoggio = largApp;
    // Springs keep their stiffnesses; whether a spring counts as a support
    // of the load patterns follows from them, so a node turned into one, or
    // given other springs, completes the model like any other restraint.
    if (tyV != Tpdl_VincE::VE_Molle) {
        // Leaving a spring restraint clears its vertical and rotational stiffness, so old values
        // do not reappear if the node becomes a spring again. Kx and perfKx are left as they are.
        n.Ky = n.Kr = 0;
        n.perfKy = n.perfKr = true;
    }
    if (elemId == 0 || elemId == NumNodi() - 1)
        AggiornaAzioneSisma();
    if (!FOnCalcDin)
        RigeneraCarichiDinamici();
}

void Tpdl_class::SetVincE(int nodo, int tipo, int larghezza)
{
    // The codes accepted are the same 0 to 6 that a saved node may hold, so a restraint set here
    // can be read back.
    if (tipo < 0 || tipo > 6)
        vantor::LanciaRangeError(tipo, 0, 6);
    SetVincE(nodo, static_cast<Tpdl_VincE>(tipo), larghezza);
}

Tpdl_VincE Tpdl_class::GetVincE(int elemId) const
{
    ControllaNodo(elemId);
    return FNodo[static_cast<std::size_t>(elemId)].Vincolo;
}

void Tpdl_class::SetMolle(int elemId, float Ky, float Kr, float Kx, bool perfKy, bool perfKr, bool perfKx)
{
    ControllaNodo(elemId);
    auto& n = FNodo[static_cast<std::size_t>(elemId)];
    n.Ky = Ky;
    n.Kr = Kr;
    n.Kx = Kx;
    n.perfKy = perfKy;
    n.perfKr = perfKr;
    n.perfKx = perfKx;
    // This call comes after the stiffnesses are stored, because the rebuild it starts decides from
    // Ky and perfKy whether the node is a support. In the reverse order the patterns would follow
    // the old spring.
    SetVincE(elemId, Tpdl_VincE::VE_Molle, 0);
}

void Tpdl_class::SetVincI(int elemId, const corlin::TGradoVincIntSef& v)
{
    ControllaAsta(elemId);
    FAsta[static_cast<std::size_t>(elemId)].VincInt = v;
}

// A coefficient of 1 means full continuity; one below 1 in any of the six directions marks that
// end as released, even if only partly. A member with all twelve at 1 gives false for both ends.
void Tpdl_class::GetVincI(int elemId, bool& presI, bool& presF) const
{
    ControllaAsta(elemId);
    const auto& v = FAsta[static_cast<std::size_t>(elemId)].VincInt;
    presI = presF = false;
    for (int k = 0; k < 6; ++k) {
        presI = presI || v.Ini(k) < 1;
        presF = presF || v.Fin(k) < 1;
    }
}

void Tpdl_class::SetPosVer(int idA, int64_t posVer)
{
    ControllaAsta(idA);
    FAsta[static_cast<std::size_t>(idA)].PosVer = posVer;
}

// Walks inwards from each end and stops at the first vertical support. With nodes free, support,
// support, free the result is members 0 and 2; with two free nodes at the start, members 0 and 1
// both belong to the overhang.
std::vector<int> Tpdl_class::GetAsteSbalzi() const
{
    std::vector<int> v;
    // A strip without supports is walked in full from both sides, and the ends of the walks reach
    // one index outside the members: the test drops both the repeats and the indices -1 and
    // NumAste().
    auto aggiungi = [&](int m) {
        if (m >= 0 && m < NumAste() && std::find(v.begin(), v.end(), m) == v.end())
            v.push_back(m);
    };
    for (int i = 0; i < NumNodi() && !Supporto(FNodo[static_cast<std::size_t>(i)]); ++i)
        aggiungi(i);
    for (int i = NumNodi() - 1; i >= 0 && !Supporto(FNodo[static_cast<std::size_t>(i)]); --i)
        aggiungi(i - 1);
    // The second walk adds its members from the last backwards, so the list is put in rising order
    // at the end.
    std::sort(v.begin(), v.end());
    return v;
}

void Tpdl_class::SetCarichiSbalzi(const checkdata::TCarichiSbalzoSolaio& primo,
                                  const checkdata::TCarichiSbalzoSolaio& ultimo)
{
    FCarichiSbalzi = {primo, ultimo};
    // The load patterns carry the cantilevers' own loads.
    RigeneraCarichiDinamici();
}

// Returns the own loads of an outermost cantilever member, or null when the member is no such
// cantilever or no loads were given. An inner member of a longer overhang gets null even though
// GetAsteSbalzi lists it. The pointer refers to the model's own data, whose content changes with
// the next SetCarichiSbalzi.
const checkdata::TCarichiSbalzoSolaio* Tpdl_class::CarichiSbalzoAsta(int asta) const
{
    const int n = NumNodi();
    if (n < 2 || asta < 0 || asta >= NumAste())
        return nullptr;
    // Only a member whose outer node stands free: the first from node 0,
    // the last to node n - 1.
    const checkdata::TCarichiSbalzoSolaio* c = nullptr;
    if (asta == NumAste() - 1 && !Supporto(FNodo[static_cast<std::size_t>(n - 1)]))
        c = &FCarichiSbalzi[1];
    // Tested second so that it prevails: on a strip of a single member free at both ends, the
    // loads of the first cantilever are used.
    if (asta == 0 && !Supporto(FNodo[0]))
        c = &FCarichiSbalzi[0];
    return c != nullptr && c->Presente ? c : nullptr;
}

std::vector<int> Tpdl_class::GetIncidenzeAsteNodo(int id) const
{
    std::vector<int> v;
    for (int m = 0; m < NumAste(); ++m) {
        const auto& a = FAsta[static_cast<std::size_t>(m)];
        if (a.NodoI == id || a.NodoJ == id)
            v.push_back(m);
    }
    return v;
}

// Compares each coordinate within 0.005 mm, which makes it a search for the same point and not for
// a nearby one. Of coinciding nodes the first is returned, and -1 when there is none.
int Tpdl_class::RicercaNodo(float x, float y) const
{
    for (int i = 0; i < NumNodi(); ++i) {
        const auto& n = FNodo[static_cast<std::size_t>(i)];
        if (std::abs(n.x - x) < 0.005f && std::abs(n.y - y) < 0.005f)
            return i;
    }
    return -1;
}

// Returns the first member within 200 mm of the point, not the nearest one; near a shared node
// this is the member with the lower number. RicercaTratto looks for the nearest instead.
int Tpdl_class::RicercaAsta(float x, float y) const
{
    for (int m = 0; m < NumAste(); ++m) {
        const auto& a = FAsta[static_cast<std::size_t>(m)];
        if (a.NodoI < 0 || a.NodoJ < 0 || a.NodoI >= NumNodi() || a.NodoJ >= NumNodi())
            continue;
        const auto& p = FNodo[static_cast<std::size_t>(a.NodoI)];
        const auto& q = FNodo[static_cast<std::size_t>(a.NodoJ)];
        const double dx = static_cast<double>(q.x) - p.x, dy = static_cast<double>(q.y) - p.y, l2 = dx * dx + dy * dy;
        // The projection is held between 0 and 1, so beyond an end the distance is that to the end
        // node. A member of no length counts as a point, without a division by zero.
        const double t = l2 > 0 ? std::clamp(((x - p.x) * dx + (y - p.y) * dy) / l2, 0.0, 1.0) : 0.0;
        if (std::hypot(p.x + t * dx - x, p.y + t * dy - y) <= 200)
            return m;
    }
    return -1;
}

void Tpdl_class::RicercaTratto(float x, float y, int& nasta, int& ntratto) const
{
    nasta = ntratto = -1;
    // The nearest stretch within 200 mm: a point on a stretch picks that
    // stretch, not an earlier neighbour that reaches within 200 mm of it.
    double migliore = 200;
    for (int m = 0; m < NumAste(); ++m) {
        const auto& a = FAsta[static_cast<std::size_t>(m)];
        if (a.NodoI < 0 || a.NodoJ < 0 || a.NodoI >= NumNodi() || a.NodoJ >= NumNodi())
            continue;
        const auto& p = FNodo[static_cast<std::size_t>(a.NodoI)];
        const auto& q = FNodo[static_cast<std::size_t>(a.NodoJ)];
        const double L = std::hypot(static_cast<double>(q.x) - p.x, static_cast<double>(q.y) - p.y);
        // A member without length has no direction to divide by and no stretches, so it is passed
        // over; the negated test also rejects a length that is not a number.
        if (!(L > 0))
            continue;
        const double c = (q.x - p.x) / L, s = (q.y - p.y) / L;
        double inizio = 0;
        for (int k = 1; k <= 9; ++k) {
            // Nine stretches cover the member: half an eighth at each end and seven full eighths
            // between, so that each inner one is centred on an eighth point. With L = 8000,
            // stretch 1 runs from 0 to 500, stretch 2 from 500 to 1500 and stretch 9 from 7500 to
            // 8000.
            const double l = (k == 1 || k == 9) ? L / 16 : L / 8;
            // Within 200 mm of the stretch.
            const double ax = p.x + inizio * c, ay = p.y + inizio * s;
            const double t = std::clamp((x - ax) * c + (y - ay) * s, 0.0, l);
            const double d = std::hypot(ax + t * c - x, ay + t * s - y);
            // On equal distances the first stretch found stays. The second condition admits a
            // point at exactly 200 mm as long as nothing has been found.
            if (d < migliore || (d <= migliore && nasta < 0)) {
                migliore = d;
                nasta = m;
                ntratto = k;
            }
            inizio += l;
        }
    }
}

void Tpdl_class::SetCurrentOp(uint8_t op)
{
    if (op == 0 || op > 17)
        FElemEv = 0;
    else if (op == 5 || op == 6 || op == 14 || op == 15 || op == 16)
        FElemEv = 2;
    else
        FElemEv = 1;
    FCurrentOp = op;
    // The action goes back to none, so the load methods refuse to work until one is chosen and
    // cannot write to the action of the previous operation.
    FCurrentAzioneUt = 0;
    // The callback comes last, so whoever it calls already sees the new operation, its element
    // kind and the cleared action.
    if (Aggiorna)
        Aggiorna(0, 0);
}

int Tpdl_class::GetNumFasiCalcolo() const
{
    const int t = FSolaio.TipoSolaioGrufo();
    // Floors cast in place: the sheet and predalle floors with a topping,
    // and the composite timber-concrete floor of type 12.
    return (t >= 1 && t <= 4) || t == 12 ? 2 : 1;
}

int Tpdl_class::GetNumInizFasiCalcolo() const { return FSolaio.TipoSolaioGrufo() == 12 ? 1 : 0; }

bool Tpdl_class::EsercizioInFase0() const
{
    // A floor calculated in one phase carries its service, seismic, pattern
    // and added loads in that phase whatever its type: a cast floor of one
    // phase would otherwise list its casting conditions alone while its one
    // model writes the service ones too.
    const int t = FSolaio.TipoSolaioGrufo();
    return (t >= 5 && t <= 9) || t == 11 || FTySolaio != 0;
}

// True length along the slope, in the unit of the coordinates (mm). The node indices are checked
// too, because they may come from a file; they raise an error here, whereas the searches by point
// skip such a member.
double Tpdl_class::LunghezzaAsta(int m) const
{
    ControllaAsta(m);
    const auto& a = FAsta[static_cast<std::size_t>(m)];
    ControllaNodo(a.NodoI);
    ControllaNodo(a.NodoJ);
    const auto& p = FNodo[static_cast<std::size_t>(a.NodoI)];
    const auto& q = FNodo[static_cast<std::size_t>(a.NodoJ)];
    return std::hypot(static_cast<double>(q.x) - p.x, static_cast<double>(q.y) - p.y);
}

void Tpdl_class::DatiGen(const TPDL_DatiGen& d)
{
    // The comparison needs the old data, so it stands before the assignment. Of the seismic flag
    // only zero or not zero matters.
    const bool cambioBase = (d.Sisma() != 0) != (FDatiGen.Sisma() != 0) ||
                            d.CategoriaEsercizio() != FDatiGen.CategoriaEsercizio() ||
                            d.Normativa() != FDatiGen.Normativa() || d.MetodoVerifica() != FDatiGen.MetodoVerifica();
    FDatiGen = d;
    RigeneraCarichiDinamici();
    if (cambioBase) {
        if (IsPendrelApp)
            vantor::dialoghi().Messaggio(
                "Attenzione sono stati riassegnati i coefficienti di default delle combinazioni di carico");
        // Both calls are needed: with the seismic flag off, AggiornaAzioneSisma returns before it
        // resets the tables, and a change of code or category has to reset them in that case too.
        // The user's coefficients are lost here, which is what the message says.
        AggiornaAzioneSisma();
        ClearCombinazioni();
    }
}

bool TDatiLegnoCls::Presente() const
{
    // The record counts as present as soon as one byte is not zero, so clearing it, as ClearAll
    // does, is the way to mark it absent.
    return std::any_of(B.data(), B.data() + Dimensione, [](uint8_t b) { return b != 0; });
}

void Tpdl_class::solaio(const TGRUFO_Solaio& s)
{
    FSolaio = s;
    FSolaio.BloccoExtra(0);
    RigeneraCarichiDinamici();
}

void Tpdl_class::SetMateriali(const TMat_Concrete& cls, const TECSteel& acc, const TMat_BarraM& barre,
                              const WdT_MatWood& tavolato, const WdT_MatWood& legno)
{
    FMatCLS = cls;
    FMatSteel = acc;
    FMatBarra = barre;
    FMatTavolato = tavolato;
    FMatLegno = legno;
}

// With the seismic flag on, the tables are reset at each call, even if the action was already
// there. With the flag off only the action is removed; DatiGen, which can switch it off, resets
// the tables itself.
void Tpdl_class::AggiornaAzioneSisma()
{
    if (FDatiGen.Sisma() == 0) {
        FAzione_sisma.clear();
        return;
    }
    if (AzioneSismaRichiesta())
        FAzione_sisma.assign(1, Tgrufop_Carichi_f2{"Sisma", 4});
    else
        FAzione_sisma.clear();
    ClearCombinazioni();
}

void Tpdl_class::TySolaio(uint8_t v)
{
    if (v == FTySolaio)
        return;
    FTySolaio = v;
    RigeneraCarichiDinamici();
}

// The tables have one row per pattern, so they are reset only when the number of patterns moves;
// new load values alone keep them. The reset does not carry the user's combinations over, as
// AggiornaCombinazioni does. The selected pattern is dropped because its number may now mean
// another one.
void Tpdl_class::RigeneraCarichiDinamici()
{
    const std::size_t prima = FCarDin.size();
    FCarDin = CostruisciCarichiAlternati(*this);
    if (FCarDin.size() != prima) {
        CurrCarDin = -1;
        ClearCombinazioni();
    }
    if (FCarDin.empty())
        CurrCarDin = -1;
}

// ---------------------------------------------------------------------------
// Loads of the user actions.

void Tpdl_class::GetDatiCaricoRip(int nAsta, Tpdl_CarRip& g, Tpdl_CarRip& l) const
{
    // The load read is that of the phase and user action currently selected in the model, not of
    // an argument; the slot is checked because the selection may be empty.
    ControllaAsta(nAsta);
    ControllaSlotCarico(FCurrentFase, FCurrentAzioneUt);
    const auto& a = FAsta[static_cast<std::size_t>(nAsta)];
    g = a.CarGlob[static_cast<std::size_t>(FCurrentFase)][static_cast<std::size_t>(FCurrentAzioneUt - 1)];
    l = a.CarLoc[static_cast<std::size_t>(FCurrentFase)][static_cast<std::size_t>(FCurrentAzioneUt - 1)];
}

void Tpdl_class::SetDatiCaricoRip(int nAsta, const Tpdl_CarRip& g, const Tpdl_CarRip& l)
{
    ControllaAsta(nAsta);
    // All checks come before the first write, so a refused call changes neither the global nor the
    // local load.
    ControllaSlotCarico(FCurrentFase, FCurrentAzioneUt);
    auto& a = FAsta[static_cast<std::size_t>(nAsta)];
    a.CarGlob[static_cast<std::size_t>(FCurrentFase)][static_cast<std::size_t>(FCurrentAzioneUt - 1)] = g;
    a.CarLoc[static_cast<std::size_t>(FCurrentFase)][static_cast<std::size_t>(FCurrentAzioneUt - 1)] = l;
}

void Tpdl_class::GetDatiCaricoConc(int nNodo, Tpdl_CarNodo& c, float& cop) const
{
    ControllaNodo(nNodo);
    // As for the members, the phase and action are the model's current ones; both the forces and
    // the moment of the node come from that slot.
    ControllaSlotCarico(FCurrentFase, FCurrentAzioneUt);
    const auto& n = FNodo[static_cast<std::size_t>(nNodo)];
    c = n.Carichi[static_cast<std::size_t>(FCurrentFase)][static_cast<std::size_t>(FCurrentAzioneUt - 1)];
    cop = n.Momenti[static_cast<std::size_t>(FCurrentFase)][static_cast<std::size_t>(FCurrentAzioneUt - 1)];
}

void Tpdl_class::SetDatiCaricoConc(int nNodo, const Tpdl_CarNodo& c, float cop)
{
    ControllaNodo(nNodo);
    ControllaSlotCarico(FCurrentFase, FCurrentAzioneUt);
    auto& n = FNodo[static_cast<std::size_t>(nNodo)];
    n.Carichi[static_cast<std::size_t>(FCurrentFase)][static_cast<std::size_t>(FCurrentAzioneUt - 1)] = c;
    n.Momenti[static_cast<std::size_t>(FCurrentFase)][static_cast<std::size_t>(FCurrentAzioneUt - 1)] = cop;
}

float Tpdl_class::Comp_Carichi_Asta(bool globale, int iAsta, int jAzUt, int fase, bool direzioneZ) const
{
    ControllaAsta(iAsta);
    ControllaSlotCarico(fase, jAzUt);
    const auto& a = FAsta[static_cast<std::size_t>(iAsta)];
    const auto& c = (globale ? a.CarGlob : a.CarLoc)[static_cast<std::size_t>(fase)][static_cast<std::size_t>(jAzUt - 1)];
    // Turns a load per area into one along the strip: Q = 200 on a strip 1000 mm wide gives 200 /
    // 100 * 1000 / 1000 = 2.
    const double q = c.Q / 100.0 * FSolaio.LarghezzaStriscia() / 1000.0;
    const double alfa = FDatiGen.Inclinazione() * std::numbers::pi / 180.0;
    if (globale || FDatiGen.Inclinazione() == 0)
        return direzioneZ ? static_cast<float>(q) : 0.0f;
    // A local load is split by the floor's inclination. With q = 2 and 30°, the Z part is about
    // 1.73 and the X part 1. Without inclination the local and global loads coincide, and the
    // whole load is in Z.
    return static_cast<float>(direzioneZ ? std::cos(alfa) * q : std::sin(alfa) * q);
}

int Tpdl_class::getNumAzioniUtente(int fase) const
{
    if (fase < 0 || fase > 1)
        vantor::LanciaRangeError(fase, 0, 1);
    // The stored byte may hold more than there are slots; capping it keeps loops over the user
    // actions inside the load arrays.
    return std::min(FDatiCC[static_cast<std::size_t>(fase)].NumAzioniUtente(), NumAzioniUtentePdl);
}

std::string Tpdl_class::getNomeAzioniUtente(int fase, int num) const
{
    if (fase < 0 || fase > 1)
        vantor::LanciaRangeError(fase, 0, 1);
    return FDatiCC[static_cast<std::size_t>(fase)].NomeAzioneUtente(num);
}

void Tpdl_class::SetAzioniUtente(int fase, const std::vector<std::string>& nomi)
{
    if (fase < 0 || fase > 1)
        vantor::LanciaRangeError(fase, 0, 1);
    // Too many names are refused before the count is written, so the record does not end up with a
    // count its name slots cannot serve.
    if (nomi.size() > static_cast<std::size_t>(NumAzioniUtentePdl))
        vantor::LanciaRangeError(static_cast<long long>(nomi.size()), 0, NumAzioniUtentePdl);
    auto& d = FDatiCC[static_cast<std::size_t>(fase)];
    d.NumAzioniUtente(static_cast<int>(nomi.size()));
    // Names are cut to 12 characters by the record. Those past a smaller new count stay in their
    // slots but are outside the count.
    for (std::size_t k = 0; k < nomi.size(); ++k)
        d.NomeAzioneUtente(static_cast<int>(k) + 1, nomi[k]);
}

const TSupp_11_faseDatiCC& Tpdl_class::GetDatiCC(int fase) const
{
    // There are three tables here, one more than the two phases that carry user actions, so index
    // 2 is accepted.
    if (fase < 0 || fase > 2)
        vantor::LanciaRangeError(fase, 0, 2);
    return FDatiCC[static_cast<std::size_t>(fase)];
}

void Tpdl_class::setDatiCombinazioni(int fase, const TSupp_11_faseDatiCC& v)
{
    if (fase < 0 || fase > 2)
        vantor::LanciaRangeError(fase, 0, 2);
    FDatiCC[static_cast<std::size_t>(fase)] = v;
}

TPdl_Carichi_SingoloElem Tpdl_class::GetCaricoDin(int iframe, int iasta) const
{
    // A negative index means no pattern selected, the state of CurrCarDin after a rebuild, and
    // gives an empty load instead of an error.
    if (iframe < 0)
        return {};
    const auto& f = vantor::At(FCarDin, iframe);
    return vantor::At(f, iasta);
}

std::array<float, 2> Tpdl_class::GetCaricoAgg(int iCC, int iasta) const
{
    if (iCC < 0)
        return {};
    const auto& c = vantor::At(FCarichiAgg, iCC);
    // An added load may list fewer members than the strip has; the members it does not reach get
    // zero.
    if (iasta < 0 || iasta >= static_cast<int>(c.Valori.size()))
        return {};
    return c.Valori[static_cast<std::size_t>(iasta)];
}

// ---------------------------------------------------------------------------
// The check road's side.

checkdata::TPDL_DatiGen Tpdl_class::GetDatiGen() const
{
    // Starts from the record the check road last gave, so the fields the module does not keep come
    // back unchanged. The name and the partial factors are read from the module's data, where they
    // may have been edited since.
    checkdata::TPDL_DatiGen d = FDatiGenVerifica;
    d.Nome = FDatiGen.SiglaSolaio();
    d.GammaG1Sfav = FDatiGen.GammaG1();
    d.GammaG1Fav = FDatiGen.GammaG1Fav();
    d.GammaG2Sfav = FDatiGen.GammaG2();
    d.GammaG2Fav = FDatiGen.GammaG2Fav();
    d.GammaQSfav = FDatiGen.GammaQ();
    d.GammaQFav = FDatiGen.GammaQFav();
    return d;
}

void Tpdl_class::SetDatiGen(const checkdata::TPDL_DatiGen& d)
{
    FDatiGenVerifica = d;
    // The values are gathered in a copy and handed over in one go at the end, so DatiGen can
    // compare them with the old data and rebuilds the patterns once.
    TPDL_DatiGen g = FDatiGen;
    g.SiglaSolaio(d.Nome);
    g.GammaG1(d.GammaG1Sfav);
    g.GammaG1Fav(d.GammaG1Fav);
    g.GammaG2(d.GammaG2Sfav);
    g.GammaG2Fav(d.GammaG2Fav);
    g.GammaQ(d.GammaQSfav);
    g.GammaQFav(d.GammaQFav);
    g.CaricoG2Secco(d.G2Secco);
    g.CaricoQSecco(d.QSecco);
    g.CaricoG2(d.G2Umido);
    g.CaricoQ(d.QUmido);
    g.CaricoQSbalzo(d.QSbalzi);
    g.CaricoEsercizioSbalzi(d.QSbalzi);
    if (d.TySolaio == 0) {
        // Cast floor: the casting phase carries the structure and the fresh
        // concrete only, the service phase the floor's own loads.
        g.PermPortatiFase1(0);
        g.CaricoEsercizio(0);
        g.PermPortatiFase2(d.G2Umido);
        g.CaricoEsercizioFase2(d.QUmido);
    } else {
        g.PermPortatiFase1(d.G2Secco);
        g.CaricoEsercizio(d.QSecco);
        g.PermPortatiFase2(0);
        g.CaricoEsercizioFase2(0);
    }
    // A missing cover keeps the one the module already has.
    if (d.Copriferro > 0)
        g.CopriferroInf(d.Copriferro);
    g.RapportoFrecciaFase1(d.Fase1_Def_Freccia);
    g.RapportoFrecciaRara(d.Fase2_Def_Freccia[0]);
    g.RapportoFrecciaFrequente(d.Fase2_Def_Freccia[1]);
    g.RapportoFrecciaQP(d.Fase2_Def_Freccia[2]);
    g.RapportoFrecciaRaraSbalzo(d.Fase2_Def_Freccia_Sbalzi[0]);
    g.RapportoFrecciaFrequenteSbalzo(d.Fase2_Def_Freccia_Sbalzi[1]);
    g.RapportoFrecciaQPSbalzo(d.Fase2_Def_Freccia_Sbalzi[2]);
    g.VerDeformFase1(d.Fase1_Def_Esegui ? 1 : 0);
    g.VerDeformRara(d.Fase2_Def_Esegui[0] ? 1 : 0);
    g.VerDeformFrequente(d.Fase2_Def_Esegui[1] ? 1 : 0);
    g.VerDeformQuasiPerm(d.Fase2_Def_Esegui[2] ? 1 : 0);
    // The building's vertical seismic action on the cantilevers, where the
    // check asks for it.
    if (d.CaricoSismaSbalzi > 0) {
        // Switching the seismic flag on here counts as a change of the basic data in DatiGen,
        // which then resets the tables. With no load given, flag and load stay as they were.
        g.Sisma(1);
        g.CaricoSismaSbalzi(d.CaricoSismaSbalzi);
    }
    // The kind first: the load patterns rebuilt by DatiGen read the phase's
    // loads by it.
    FTySolaio = d.TySolaio;
    DatiGen(g);
}

void Tpdl_class::SetSolaio(const checkdata::TGRUFO_Solaio& s)
{
    // The floor record of the module from the model's floor type (cm):
    // total depth, topping, rib spacing and rib width.
    TGRUFO_Solaio r = FSolaio;
    // Type and number are kept in one byte each, so they are clamped first: a plain cast would
    // turn 256 into 0, a different type.
    r.TipoSolaioGrufo(static_cast<uint8_t>(std::clamp(s.CodiceTipo, 0, 255)));
    r.NumModuli(static_cast<uint8_t>(std::clamp(s.Numero, 0, 255)));
    const auto& t = s.Tipologia;
    const float hs = t.SpessoreSoletta * 10, htot = t.Spessore * 10;
    r.SpessoreSoletta(hs);
    // The rib takes what the topping leaves: a depth of 20 cm with a 5 cm topping gives 200 - 50 =
    // 150 mm. The floor at zero covers a topping deeper than the whole.
    r.AltezzaNervatura(std::max(0.0f, htot - hs));
    r.Interasse(t.Interasse * 10);
    r.LarghezzaTravetto(t.LarghezzaTravetto * 10);
    r.PesoProprio(t.PesoProprio);
    r.NomeProfilo(s.NomeProfilo);
    // A strip one metre wide unless the record gives the section's width.
    r.LarghezzaStriscia(s.Larghezza > 0 ? s.Larghezza * 10 : 1000.0f);
    const int tipo = r.TipoSolaioGrufo();
    // A record that already has the sheet's area keeps its own geometry; the derivation below
    // fills in only what is missing.
    if ((tipo == 1 || tipo == 2 || tipo == 5 || tipo == 6) && r.AreaLamiera() == 0) {
        // The model's floor type gives the sheet's depth (the floor's
        // minus the topping), the rib pitch and the rib's bottom width; the
        // webs are laid at 3 in 1 and the sheet is 1 mm thick unless the
        // record says otherwise. Its gross properties follow from that line.
        const float passo = r.Interasse(), inf = r.LarghezzaTravetto(), h = r.AltezzaNervatura();
        const float proiezione = h / 3;
        r.LarghezzaModulo2(inf);
        r.LarghezzaAlleggerimento(proiezione);
        // What remains of the pitch after the two sloping webs and the bottom. With a pitch of
        // 200, a depth of 60 and a bottom of 60, each web projects 20 and 200 - 40 - 60 = 100 is
        // left.
        r.LarghezzaModulo(std::max(0.0f, passo - 2 * proiezione - inf));
        if (r.SpessoreLamiera() == 0)
            r.SpessoreLamiera(1);
        TGeometriaNervatura g;
        // The rib geometry is read from the record, so the widths and the thickness have to be set
        // before this call.
        GeometriaNervaturaLamiera(r, g);
        const auto p = ProprietaLamiera(g, r.SpessoreLamiera());
        r.AreaLamiera(static_cast<float>(p.Area));
        r.InerziaLamiera(static_cast<float>(p.Inerzia));
    }
    if ((tipo == 3 || tipo == 4) && r.LarghezzaModulo() == 0 && t.Interasse > 0) {
        // Precast panels: the model's floor type gives the rib pitch and
        // width and the blocks' height; the panel is what the floor's depth
        // leaves under the blocks (40 mm when the type gives no block). A
        // module holds one block (two about a central rib on double-rib
        // panels) and the strip is as wide as its modules.
        const float passo = t.Interasse * 10, nerv = std::min(t.LarghezzaTravetto * 10, passo);
        // With a depth of 240, a topping of 40 and a block of 160, the panel below gets 240 - 40 -
        // 160 = 40. Without a block height, 240 - 40 - 40 = 160 is taken for the block and the
        // panel is again 40.
        const float hb = t.AltezzaBlocco > 0 ? t.AltezzaBlocco * 10 : std::max(0.0f, htot - hs - 40);
        r.AltezzaNervatura(hb);
        r.SpessoreLamiera(std::max(0.0f, htot - hs - hb));
        // The rib was limited to the pitch above, so this width cannot become negative: a pitch of
        // 500 with a rib of 120 leaves 380.
        r.LarghezzaAlleggerimento(passo - nerv);
        r.LarghezzaModulo(tipo == 3 ? passo : 2 * passo);
        r.LarghezzaModulo2(tipo == 4 ? nerv : 0.0f);
        r.LarghezzaStriscia(r.LarghezzaModulo() * static_cast<float>(std::max(1, s.Numero)));
    }
    if ((tipo == 8 || tipo == 11) && r.MisuraProfilo() == 0) {
        // Timber joists as deep as the floor.
        r.MisuraProfilo(htot);
        r.AltezzaNervatura(0);
    }
    if (tipo == 12) {
        // Timber beams under planking and a cast slab: the slab is as wide
        // as the beams' spacing, the beam as wide as the floor type's joist;
        // the connectors as the floor type lays them, one row at least.
        const auto& c = s.LegnoCls;
        const float tav = std::max(0.0f, c.SpessoreTavolato);
        r.LarghezzaModulo(r.Interasse());
        r.LarghezzaAlleggerimento(r.LarghezzaTravetto());
        // These values are in mm already, unlike the floor type's measures in cm. Without a beam
        // depth it is what slab and planking leave: 300 - 50 - 25 = 225.
        r.AltezzaNervatura(c.AltezzaTrave > 0 ? c.AltezzaTrave : std::max(0.0f, htot - hs - tav));
        r.SpessoreLamiera(tav);
        r.InterasseConnTrasv(c.InterasseTrasv);
        r.InterasseConnLong(c.InterasseLong);
        r.DiamConnettori(c.Diametro);
        r.DatiConnettori1(c.LunghezzaCls);
        r.DatiConnettori2(c.LunghezzaLegno);
        r.NumFileConnettori(std::max<uint8_t>(1, c.NumFile));
        r.NumModuli(static_cast<uint8_t>(std::clamp(s.Numero, 1, 255)));
    }
    if (tipo == 11 && s.Rinforzo.Tipo == 22) {
        // A timber floor strengthened by a concrete topping on studs: the
        // topping, its mesh and the studs as the floor type gives them (the
        // slip modulus in daN/cm is the same number in N/mm).
        const auto& k = s.Rinforzo;
        auto& b = r.DatiLegnoCls;
        // These fields hold one byte, so the value is rounded to a whole number and limited to 0
        // to 255 before the cast, which would be undefined for a float outside that range.
        auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(std::nearbyint(v), 0.0f, 255.0f)); };
        b.SpessSoletta(k.SpessoreGetto);
        b.FerriNumMetro(byte(k.BarrePerMetro));
        b.FerriDia(k.FiRete);
        b.PassoConnettori(k.PassoConnettori);
        b.KConnettori(k.RigidezzaConnettore);
        b.DiamConnettori(byte(k.FiConnettore));
        b.AltezzaConnettori(byte(k.HConnettore));
        b.ResistenzaMaxConnettori(k.PrdAcciaio);
    }
    // This comes after the blocks above, which may have set the strip width. With joists every
    // 1200 mm and the default strip of 1000, the strip becomes 1200, or 2400 for two modules; a
    // strip at least as wide as the spacing stays.
    if ((tipo == 8 || tipo == 9 || tipo == 11 || tipo == 12) && r.Interasse() > 0 &&
        r.LarghezzaStriscia() < r.Interasse()) {
        // A strip of single joists carries the floor between them.
        r.LarghezzaStriscia(r.Interasse() * static_cast<float>(std::max(1, s.Numero)));
    }
    // The finished record goes in through the setter, so the patterns are rebuilt once, on
    // complete data.
    solaio(r);
}

void Tpdl_class::SetCarichi_Agg(const std::vector<checkdata::TPdl_Carichi_Agg>& c)
{
    FCarichiAgg = c;
    // The rebuild resets the tables only when the number of patterns changes, but the added loads
    // can change without it; hence the explicit reset after it.
    RigeneraCarichiDinamici();
    ClearCombinazioni();
}

void Tpdl_class::SetMateriali(const checkdata::TMaterialiSolaio& m)
{
    TMat_Concrete cls = FMatCLS;
    // A strength of 250 gives fck = 25 and Ecm = 22000 * 3.3^0.3, about 31476, the same as the
    // default concrete. Without a strength the concrete already in the model stays, while the bars
    // below are taken as given.
    if (m.Clsfck > 0) {
        // fck in daN/cm²; Ecm = 22000 (fcm/10)^0.3 N/mm² (NTC 2018 §11.2.10.3).
        const float fck = m.Clsfck / 10.0f;
        cls.fck(fck);
        cls.Rck(static_cast<float>(m.ClsClasse));
        cls.Ecm(static_cast<float>(22000.0 * std::pow((fck + 8.0) / 10.0, 0.3)));
    }
    TMat_BarraM barre = FMatBarra;
    barre.fyk(m.fykBarre);
    barre.ftk(m.ftkBarre);
    barre.Gamma(m.GammaBarre);
    // The beams' and the planking's timber when the floor type names them;
    // otherwise the module's own defaults stay.
    const WdT_MatWood legno = m.LegnoDefinito1 ? LegnoDaVerifica(m.Legno1) : FMatLegno;
    const WdT_MatWood tavolato = m.LegnoDefinito2 ? LegnoDaVerifica(m.Legno2) : FMatTavolato;
    // The structural steel the floor type names. A dry floor whose members
    // are steel and whose type names none is not checked on a steel of the
    // module's own choosing: it is left without one, and its check says so.
    TECSteel acciaio = FMatSteel;
    // The type is that of the floor record in the model, so SetSolaio has to come before this
    // method for the dry steel test to look at the right floor.
    const int tipo = FSolaio.TipoSolaioGrufo();
    if (m.AcciaioDefinito) {
        acciaio.fyk(m.Acciaio.fy);
        acciaio.ftk(m.Acciaio.fu);
        acciaio.E(m.Acciaio.E);
        acciaio.Gamma(m.Acciaio.GammaM0);
        acciaio.Peso(m.Acciaio.Densita);
    } else if (TipoSeccoLamiera(tipo) || TipoSeccoInAcciaio(tipo)) {
        // Only the two strengths are zeroed; modulus, factor and weight keep their earlier values.
        acciaio.fyk(0);
        acciaio.ftk(0);
    }
    SetMateriali(cls, acciaio, barre, tavolato, legno);
}

// Builds the timber from an empty record, so properties not set here do not carry over from the
// timber the model had. The characteristic density goes into PesoSpecifico and the mean one into
// rhom.
WdT_MatWood LegnoDaVerifica(const checkdata::TMaterialeLegnoVerifica& m)
{
    WdT_MatWood w;
    w.Classe(m.Codice);
    w.Nome(m.Nome.size() > 30 ? m.Nome.substr(0, 30) : m.Nome);
    w.FlagLegno(m.Flag ? 1 : 0);
    w.TipoLegno(m.Lamellare ? 1 : 0);
    const auto& p = m.Profilo;
    w.fmk(p.fmk);
    w.ft0k(p.ft0k);
    w.fvk(p.fvk);
    w.E0mean(p.E0mean);
    w.Gmean(p.Gmean);
    w.PesoSpecifico(p.rhok);
    w.rhom(p.rhomean);
    return w;
}

std::vector<std::array<int, 2>> Tpdl_class::GetIncidenzeAste() const
{
    std::vector<std::array<int, 2>> v;
    for (const auto& a : FAsta)
        v.push_back({a.NodoI, a.NodoJ});
    return v;
}

checkdata::TIngombroSolaio Tpdl_class::CalcolaIngombro() const
{
    // An empty model gets a fixed extent, so the base class is asked only when there are nodes to
    // measure.
    if (FNodo.empty())
        return {0, 0, 200, 200};
    return checkdata::Tpdl_class::CalcolaIngombro();
}

// Compares the model's data and leaves out the working state: the current operation, phase and
// action, the selected pattern, the notice on the combinations and the check road's own general
// data. A field added to the model has to be added here by hand, or two different models will
// compare equal.
bool Tpdl_class::operator==(const Tpdl_class& o) const
{
    return FNodo == o.FNodo && FAsta == o.FAsta && FTySolaio == o.FTySolaio && FDatiGen == o.FDatiGen &&
           FSolaio == o.FSolaio && FMatCLS == o.FMatCLS && FMatBarra == o.FMatBarra && FMatSteel == o.FMatSteel &&
           FMatTavolato == o.FMatTavolato && FMatLegno == o.FMatLegno && FDatiCC == o.FDatiCC &&
           FAzione_sisma == o.FAzione_sisma && FCarDin == o.FCarDin && FVetTipoCarichiUtenti == o.FVetTipoCarichiUtenti &&
           FCarichiAgg == o.FCarichiAgg && FCarichiSbalzi == o.FCarichiSbalzi;
}

} // namespace pendrel
