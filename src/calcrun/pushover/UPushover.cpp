#include "calcrun/pushover/UPushover.h"

#include "calcrun/pushover/UPushoverFormule.h"
#include "calcrun/pushover/UPushoverInput.h"
#include "calcrun/pushover/UPushoverNodi.h"
#include "calcrun/pushover/UPushoverNumerazione.h"
#include "calcrun/pushover/UPushoverPareti.h"
#include "calcrun/pushover/UPushoverRilasci.h"
#include "calcrun/pushover/UPushoverSezioni.h"
#include "calcrun/pushover/UPushoverSezioniNL.h"
#include "calcrun/pushover/UPushoverVista3D.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <exception>
#include <set>

#include "checks/walls/UVerificaPareteCA.h"
#include "platform/corlin/Nl_tabelle.h"
#include "platform/corlin/TFeCalcolo_Nl_Dati.h"
#include "platform/corlin/TFeCalcolo_Nl.h"
#include "platform/vantor/Matematica.h"
#include "platform/vantor2/Tipologie.h"

namespace calcrun {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

namespace M = vantor::Matematica;
using corlin::FeCalcolo_Nl_Exception;
using corlin::TFeCalcolo_Nl;

namespace {

constexpr double PassoPredefinito = 0.5;
// The longest stretch of the push (cm) that the engine may step over where
// it reaches no equilibrium (a section losing its last tension bars), however
// fine the step: four default steps, as a push in default steps gets.
constexpr double SaltoMassimo = 4 * PassoPredefinito;
constexpr double SpostamentoLimite = 200.0;
constexpr int PassiGravita = 10;

double Arrotonda(double v, int decimali)
{
    const double f = std::pow(10.0, decimali);
    return std::round(v * f) / f;
}

} // namespace

struct TPushover::Stato {
    std::unique_ptr<TFeCalcolo_Nl> fe;
    bool EsitoCostruzioneNL = false;
    int ContatoreTagNL = 0, ContatoreSezioniNL = 0, ContatoreElementiNL = 0;
    double ForzaRiferimento = 200;
    const corlin::TFeCalcolo_Nl_DirAnalisiNL_Info* dir = nullptr;
    corlin::TDirAnalisiNL codiceDir{};
    std::string prefisso;
    std::vector<bool> NodoSuMaster, MasterAttivo;
    std::vector<int> TagElementoNL;     // per member: engine element, 0 none
    // Per member: the element whose stages and strains stand for its ends
    // (0: elastic), the engine sections of those ends, and the release
    // elements of its ends I and J (0 none).
    std::vector<int> TagElementoRisultatiNL, SezioneControlloIniziale, SezioneControlloFinale;
    std::vector<std::array<int, 2>> TagRilasciNL;
    std::vector<uint8_t> TipoElementoNL; // 0 beam, 1 column, 2 wall, 3 infill strut
    // Per member: the engine sections of its two ends (0: none).
    std::vector<std::array<int, 2>> sezioni;
    std::vector<int> tagAcciaio;       // per steel type: the wrapped steel
    // Per member, the shear strains at which the shear springs of end I
    // (along local y, z) and of end J break.
    std::vector<std::array<double, 4>> rotturaTaglio;
    double SommaF = 0, lambda = 0, u = 0, u0 = 0, V = 0;
    int passo = -1;
    // The last step at which an element broke in a brittle way (its shear
    // spring, or its concrete crushed), and that element (-1: none yet).
    int passoRotturaFragile = -1, elementoRotturaFragile = -1, stadioRotturaFragile = 0;
    // The largest share of a shear spring's strength used at the last step
    // read, and its element.
    double quotaTaglioMax = 0;
    int elementoQuotaTaglioMax = -1;
    // Per member, the largest share of its shear springs' strength at the
    // last step read and at the last two converged steps of the push, and
    // how many of them converged.
    std::vector<double> quotaTaglio, quotaTaglioConvergente, quotaTaglioPrecedente;
    int passiConvergenti = 0;
    int indiceControllo = 0, tagControllo = 0;
    // Several nodes of one storey as the control point: their engine tags
    // and masses (the control displacement is their mass-weighted mean).
    bool ControlloMultiNodo = false;
    std::vector<int> tagMultiNodo;
    std::vector<double> masseMultiNodo;
    bool controlloMaster = false;
    bool sld = false, slv = false, slc = false;
    // Existing buildings: per member, the collapse chord rotation of its two
    // ends in its two planes of bending, less the axial force and the shear
    // span that each step gives (see PreparaRotazioniCorda).
    struct TCordaAsta {
        bool Attiva = false;
        double L = 0;
        // [end][plane]: plane 0 bends about local y (depth H), plane 1
        // about local z (depth B).
        std::array<std::array<TPilastroRotazione, 2>, 2> P{};
        // [end][plane]: the steel of the two faces across the depth (cm²).
        std::array<std::array<std::array<double, 2>, 2>, 2> Facce{};
    };
    std::vector<TCordaAsta> corda;
    std::array<int, 4> estremi{};
    std::array<double, 4> spostEstremi{};
    int gdl = 1;
};

TPushover::TPushover(TModelloPushover& modello, const TPreferenzePushover& pref, TListaMsgErr& messaggi,
                     bool& calcoloTerminato, std::filesystem::path nomeCalcolo, TVistaPushover vista,
                     TPassiPushover passi)
    : m_(modello), pref_(pref), msg_(messaggi), terminato_(calcoloTerminato), nomeCalcolo_(std::move(nomeCalcolo)),
      vista_(std::move(vista)), passi_(std::move(passi)), D_(corlin::FeCalcolo_Nl_Dati)
{
}

TPushover::~TPushover() = default;

bool TPushover::C(const std::function<bool(TFeCalcolo_Nl&)>& chiamata)
{
    if (s_ && s_->fe && s_->EsitoCostruzioneNL)
        s_->EsitoCostruzioneNL = chiamata(*s_->fe);
    return s_ && s_->EsitoCostruzioneNL;
}

void TPushover::Fase(const std::string& testo, bool pompa)
{
    fasi_.push_back(testo);
    if (vista_.Stato)
        vista_.Stato(s_->prefisso + s_->dir->Descr + testo);
    if (pompa && vista_.PompaMessaggi)
        vista_.PompaMessaggi();
}

void TPushover::EseguiAnalisiPushover(corlin::TDirAnalisiNL direzione, const std::string& prefisso)
{
    fasi_.clear();
    ris_ = {};
    motoreCreato_ = false;
    s_ = std::make_unique<Stato>();
    s_->codiceDir = direzione;
    s_->dir = &corlin::FeCalcolo_Nl_DirAnalisiNL_Info.at(direzione);
    s_->prefisso = prefisso;
    s_->ForzaRiferimento = pref_.ScalaForzaRiferimento != 0 ? 20.0 * pref_.ScalaForzaRiferimento : 200.0;
    s_->gdl = s_->dir->DirezioneX != 0 ? 1 : 2;
    // The working record: stage codes 1-9 and 11 are events, 0 and 10 not.
    auto& T = corlin::FeCalcolo_Nl_Temp;
    T.Azzera();
    T.Interruttori = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1};
    D_.AzzeraDati();
    D_.InizioAnalisi();
    D_.Direzione = direzione;
    D_.StadiElementi.assign(m_.Aste.size(), {});
    if (vista_.GrigliaPassi)
        vista_.GrigliaPassi({});

    if (!Preparazione())
        return;
    try {
        AnalisiSforziNormali();
        VerificheNodi();
        ModelloFibre();
        PassoGravita();
        NodoControlloEProfilo();
        AnalisiIncrementale();
        Valutazione();
    } catch (...) {
        // The phases have reported their own failures; what was computed is
        // kept and saved below.
    }
    Chiusura();
}

// --- Preparation -----------------------------------------------------------

bool TPushover::Preparazione()
{
    Fase(" : Preperazione dati per PushOver");
    for (size_t i = 1; i < m_.Aste.size(); ++i) {
        const auto& a = m_.Aste[i];
        if (a.Tipo == 3 || a.Materiale != 2)
            continue;
        const auto& pr = a.Profilo;
        const bool accettato = (pr.Accoppiamento >= 1 && pr.Accoppiamento <= 14) ||
                               (pr.Accoppiamento == 0 &&
                                ((pr.Tipo >= 1 && pr.Tipo <= 21) || (pr.Tipo >= 23 && pr.Tipo <= 25)));
        if (!accettato) {
            msg_.AggiungiMessaggioCodice(10, "", 0, 0);
            terminato_ = true;
            return false;
        }
    }
    std::vector<int> nonPiani;
    if (passi_.PreparaInputPushover)
        nonPiani = passi_.PreparaInputPushover(m_, s_->codiceDir);
    PreparaRilasciPushover(m_);
    // The direction's own model may not count the members of the one
    // before: the stage bytes follow the model the analysis pushes, which
    // its stored numbering names.
    D_.StadiElementi.assign(m_.Aste.size(), {});
    if (passi_.RigidezzaFessurata) {
        bool soloAvviso = false;
        const std::string errore = passi_.RigidezzaFessurata(m_, soloAvviso);
        if (!errore.empty() && !soloAvviso) {
            msg_.AggiungiMessaggioCodice(18, errore, 0, 0);
            return false;
        }
    }
    if (!nonPiani.empty()) {
        for (int master : nonPiani)
            msg_.AggiungiMessaggioCodice(7, "", master, 0);
        terminato_ = true;
        return false;
    }
    s_->fe = std::make_unique<TFeCalcolo_Nl>();
    motoreCreato_ = true;
    return true;
}

namespace {

// Orientation of a member's local x-z plane: beams take the vertical,
// columns (and members steeper than 0.9) the direction of their angle.
std::array<double, 3> VettoreTrasformazione(const TModelloPushover& m, const TAstaPushover& a, bool& pilastro)
{
    const auto& ni = m.Nodi[a.NodoI];
    const auto& nj = m.Nodi[a.NodoJ];
    const double dx = nj.X - ni.X, dy = nj.Y - ni.Y, dz = nj.Z - ni.Z;
    const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
    const double cz = L > 0 ? dz / L : 0;
    pilastro = a.Pilastro || cz < -0.9 || cz > 0.9;
    if (!pilastro)
        return {0, 0, 1};
    const double r = a.Angolo * 3.14159265358979323846 / 180;
    return {std::cos(r), std::sin(r), 0};
}

// Rigid end offsets in global axes: along the member's axis, inwards.
std::array<double, 6> Offset(const TModelloPushover& m, const TAstaPushover& a)
{
    const auto& ni = m.Nodi[a.NodoI];
    const auto& nj = m.Nodi[a.NodoJ];
    const double dx = nj.X - ni.X, dy = nj.Y - ni.Y, dz = nj.Z - ni.Z;
    const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (!(L > 0) || a.ZonaRigidaI + a.ZonaRigidaJ >= L)
        return {};
    const double ux = dx / L, uy = dy / L, uz = dz / L;
    return {ux * a.ZonaRigidaI, uy * a.ZonaRigidaI, uz * a.ZonaRigidaI,
            -ux * a.ZonaRigidaJ, -uy * a.ZonaRigidaJ, -uz * a.ZonaRigidaJ};
}

// A frame member's end offsets: its rigid end zones along its axis and the
// arm from the body that stands for each end's node (walls take the arm
// alone). Without the arm an end off its body's point hung at the point:
// the member ran from there, longer or askew, its hinge away from the
// node, and the arm's rigid length bent as the member.
std::array<double, 6> OffsetAstaTelaio(const std::array<double, 6>& zone, const std::array<double, 6>& bracci)
{
    std::array<double, 6> o{};
    for (size_t k = 0; k < 6; ++k)
        o[k] = zone[k] + bracci[k];
    return o;
}

// The cosine to Z of a member's axis.
double CosenoZ(const TModelloPushover& m, const TAstaPushover& a)
{
    const auto& ni = m.Nodi[a.NodoI];
    const auto& nj = m.Nodi[a.NodoJ];
    const double dx = nj.X - ni.X, dy = nj.Y - ni.Y, dz = nj.Z - ni.Z;
    const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
    return L > 0 ? dz / L : 0;
}

// A frame member's gravity load in its element's local axes (wy, wz, wx, the
// engine's order): the vertical load per unit length of the member, as the
// linear solver takes it, projected on the axes the engine makes of the
// member (y = v × x, z = x × y, v the vector of its x-z plane). An inclined
// beam so takes the axial share q·sin α and the transverse q·cos α; taken
// across its axis as if it were level, it lost the first and had the second
// 1/cos α too large.
std::array<double, 3> CaricoLocaleAsta(const TModelloPushover& m, const TAstaPushover& a,
                                       const std::array<double, 3>& v)
{
    const auto& ni = m.Nodi[a.NodoI];
    const auto& nj = m.Nodi[a.NodoJ];
    const double dx = nj.X - ni.X, dy = nj.Y - ni.Y, dz = nj.Z - ni.Z;
    const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (!(L > 0))
        return {};
    const std::array<double, 3> x{dx / L, dy / L, dz / L};
    std::array<double, 3> y{v[1] * x[2] - v[2] * x[1], v[2] * x[0] - v[0] * x[2], v[0] * x[1] - v[1] * x[0]};
    const double ny = std::sqrt(y[0] * y[0] + y[1] * y[1] + y[2] * y[2]);
    if (!(ny > 0))
        return {0, 0, a.CaricoZ * x[2]};
    for (auto& c : y)
        c /= ny;
    // The Z components of y and of z = x × y.
    const double zZ = x[0] * y[1] - x[1] * y[0];
    return {a.CaricoZ * y[2], a.CaricoZ * zZ, a.CaricoZ * x[2]};
}

// A rigid end zone of a member: the node it hangs from and the arm from the
// node to the flexible end (global axes).
struct TZonaRigidaCarico {
    int Nodo = 0;
    std::array<double, 3> d{};
};

// Every rigid end zone of frame member i: those of its element (Offset) and,
// at a released end, that of its release segment, which the preparation
// moved from the member to the segment.
std::vector<TZonaRigidaCarico> ZoneRigideAsta(const TModelloPushover& m, int i, const std::array<double, 6>& o)
{
    std::vector<TZonaRigidaCarico> z;
    const auto& a = m.Aste[size_t(i)];
    for (int k = 0; k < 2; ++k)
        if (o[3 * k] != 0 || o[3 * k + 1] != 0 || o[3 * k + 2] != 0)
            z.push_back({k == 0 ? a.NodoI : a.NodoJ, {o[3 * k], o[3 * k + 1], o[3 * k + 2]}});
    for (size_t s = 1; s < m.SegmentiRilascio.size(); ++s) {
        const auto& g = m.SegmentiRilascio[s];
        const double l = g.Inizio ? g.ZonaRigidaI : g.ZonaRigidaJ;
        if (g.Asta != i || !(l > 0))
            continue;
        const auto& ni = m.Nodi[size_t(g.NodoI)];
        const auto& nj = m.Nodi[size_t(g.NodoJ)];
        const double dx = nj.X - ni.X, dy = nj.Y - ni.Y, dz = nj.Z - ni.Z;
        const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (!(L > l))
            continue;
        const double f = (g.Inizio ? l : -l) / L;
        z.push_back({g.Inizio ? g.NodoI : g.NodoJ, {dx * f, dy * f, dz * f}});
    }
    return z;
}

// The load on a rigid end zone (arm d) of a member whose vertical load is q
// per unit length: the engine's element loads only its flexible length, so
// the zone's share goes to its node as a force and the moment of its arm,
// half the zone, as the linear solver carries it. Without it a beam lost
// q·(a + b) of its load from the columns and the thrust of its zones.
std::array<double, 6> CaricoZonaRigida(double q, const std::array<double, 3>& d)
{
    const double l = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    const double Fz = q * l;
    return {0, 0, Fz, d[1] * Fz / 2, -d[0] * Fz / 2, 0};
}

double Lunghezza(const TModelloPushover& m, const TAstaPushover& a)
{
    const auto& ni = m.Nodi[a.NodoI];
    const auto& nj = m.Nodi[a.NodoJ];
    return std::sqrt(std::pow(nj.X - ni.X, 2) + std::pow(nj.Y - ni.Y, 2) + std::pow(nj.Z - ni.Z, 2));
}

// The steel of the two faces of a section across its depth along y (`lungoY`)
// or along z: the bars within 2 cm of the outermost one on each side, as
// the member checks group them (AreeArmatureTeseCompresse).
std::array<double, 2> AreeFacceCorda(const std::vector<TBarraPushover>& barre, bool lungoY)
{
    std::array<double, 2> a{};
    if (barre.empty())
        return a;
    double lo = DBL_MAX, hi = -DBL_MAX;
    for (const auto& b : barre) {
        const double c = lungoY ? b.y : b.z;
        lo = std::min(lo, c), hi = std::max(hi, c);
    }
    for (const auto& b : barre) {
        const double c = lungoY ? b.y : b.z;
        if (c > hi - 2)
            a[0] += b.Area;
        if (c < lo + 2)
            a[1] += b.Area;
    }
    return a;
}

struct TElasticaSezione {
    double A = 0, Iy = 0, Iz = 0, J = 0, E = 0, G = 0;
    double As = 0; // shear area (0: rigid in shear)
};

// The area of a hinge's shear springs: the member's shear area when its
// elements deform in shear, so that an uncracked hinge is as stiff in shear
// as the length of member it stands on (the element takes the hinge's
// flexibility in place of the elastic one over the hinge length); springs of
// the whole area beside an interior of a smaller shear area made the hinge
// lengths stiffer in shear than the member. The springs break at the end's
// resistance whatever their area: their strain bound is the resistance over
// their stiffness. Without a shear area the interior is rigid in shear and
// the springs take the whole area.
double AreaMolleTaglio(const TElasticaSezione& e)
{
    return e.As > 0 ? e.As : e.A;
}

TElasticaSezione Elastica(const TModelloPushover& m, const TAstaPushover& a)
{
    if (a.Ruolo != TRuoloAstaPushover::Telaio && a.Elastica.E > 0) {
        const auto& e = a.Elastica;
        return {e.A, e.Iy, e.Iz, e.J, e.E, e.G, e.As};
    }
    TFormeSezione forme;
    if (a.Materiale == 2)
        FormeProfilo(forme, a.Profilo);
    else
        FormeSezioneCalcestruzzo(forme, FormaSezione(a.Sezione), 0);
    // A jacketed member is as stiff as the jacketed section.
    if (a.Materiale == 0 && a.Sezione.Camicia.Presente() &&
        FormaTipologia(FormaSezione(a.Sezione).Forma) == TFormaTipologia::Rettangolare)
        FormeCamicia(forme, a.Sezione.Camicia.Tipo, a.Sezione.Camicia.d, a.Sezione.B, a.Sezione.H, 0);
    const auto pr = a.Materiale == 2 ? ProprietaProfilo(a.Profilo) : ProprietaForme(forme);
    TElasticaSezione e;
    e.A = pr.A;
    e.Iy = pr.Ix;
    e.Iz = pr.Iy;
    e.J = pr.J;
    // The shear area in the solver section's ratio to its area, as the
    // linear solver deforms the member in shear.
    if (a.Elastica.A > 0 && a.Elastica.As > 0)
        e.As = e.A * a.Elastica.As / a.Elastica.A;
    if (a.Materiale == 2) {
        const int is = std::clamp(a.Profilo.Acciaio, 0, int(m.AcciaiStrutturali.size()) - 1);
        e.E = m.AcciaiStrutturali[is].E;
        e.G = e.E / 2.6;
        return e;
    }
    if (a.Materiale == 3) {
        e.E = a.ModuloElastico;
        e.G = a.ModuloTaglio > 0 ? a.ModuloTaglio : a.ModuloElastico / 16;
        return e;
    }
    const int ic = std::clamp(a.Sezione.Calcestruzzo, 0, int(m.Calcestruzzi.size()) - 1);
    e.E = m.Calcestruzzi[ic].E;
    e.G = e.E / 2.4;
    return e;
}

// Struts only when the infills are modelled; elements of solver kind 3
// never.
bool InModelloFibre(const TModelloPushover& m, const TAstaPushover& a)
{
    return a.Tipo != 3 && (a.Ruolo != TRuoloAstaPushover::Puntone || m.PuntoniTamponamenti);
}

bool RegolaR(TFeCalcolo_Nl& fe, int tag, const std::array<int, 6>& vincoli, const std::array<double, 6>& molle,
             bool& EsitoCostruzioneNL)
{
    for (int k = 0; k < 6 && EsitoCostruzioneNL; ++k)
        if (vincoli[k] > 0 || M::confrS(molle[k], 0, 2) > 0)
            EsitoCostruzioneNL = fe.Aggiungi_VincoloFisso(tag, k + 1);
    return EsitoCostruzioneNL;
}

// Which nodes a rigid body stands for (`snm`) and which bodies are active
// (`att`, a body of kind 2 standing for at least one node, directly or
// through its parts), as the fibre model and the gravity pre-run both tie
// them: a node kept out of rigid bodies, a node of a floor, and the two
// ends of a link the preparation added inside one master stand for
// themselves; a part whose parent is no body ties nothing.
void NodiSuCorpiRigidi(const TModelloPushover& m, std::vector<bool>& snm, std::vector<bool>& att)
{
    const size_t nn = m.Nodi.size(), nm = m.Master.size();
    snm.assign(nn, false);
    att.assign(nm, false);
    for (size_t n = 1; n < nn; ++n) {
        const auto& nd = m.Nodi[n];
        snm[n] = !nd.FuoriRigido && nd.Master > 0 && size_t(nd.Master) < nm && m.Master[nd.Master].Tipo != 0;
    }
    for (size_t i = 1; i < m.Aste.size(); ++i) {
        const auto& a = m.Aste[i];
        if (a.AstaModello == 0 && m.Nodi[a.NodoI].Master == m.Nodi[a.NodoJ].Master)
            snm[a.NodoI] = snm[a.NodoJ] = false;
    }
    std::vector<int> conta(nm, 0);
    for (size_t n = 1; n < nn; ++n) {
        if (!snm[n])
            continue;
        const int mm = m.Nodi[n].Master;
        const auto& ms = m.Master[mm];
        if (ms.Tipo == 2)
            ++conta[mm];
        else if (ms.Tipo == 3) {
            if (ms.Padre > 0 && size_t(ms.Padre) < nm && m.Master[ms.Padre].Tipo == 2)
                ++conta[ms.Padre];
            else
                snm[n] = false;
        }
    }
    for (size_t mm = 1; mm < nm; ++mm)
        att[mm] = (m.Master[mm].Tipo == 2 || m.Master[mm].Tipo == 3) && conta[mm] > 0;
}

// A load (forces, moments) at node n as the engine node that stands for it
// takes it: a node a rigid body stands for (`snm`, NodiSuCorpiRigidi) loads
// the body's engine node, at the body's point, with the moment of the force
// about that point (the arm from the body to the node) added to its own. A
// load off the body's point lost that moment, F·e.
// On a joint's rigid body the load takes the arm its members take
// (BraccioNodoDalCorpo), one rule for both.
std::array<double, 6> CaricoAlNodoMotore(const TModelloPushover& m, const std::vector<bool>& snm, size_t n,
                                         std::array<double, 6> F)
{
    if (n >= snm.size() || !snm[n])
        return F;
    const auto& nd = m.Nodi[n];
    const auto& mn = m.Master[size_t(nd.Master)];
    const auto& corpo = mn.Tipo == 3 ? m.Master[size_t(mn.Padre)] : mn;
    double ex = nd.X - corpo.X, ey = nd.Y - corpo.Y, ez = nd.Z - corpo.Z;
    if (corpo.Tipo == 2) {
        const auto b = BraccioNodoDalCorpo(m, snm, int(n));
        ex = b[0], ey = b[1], ez = b[2];
    }
    F[3] += ey * F[2] - ez * F[1];
    F[4] += ez * F[0] - ex * F[2];
    F[5] += ex * F[1] - ey * F[0];
    return F;
}

} // namespace

// --- Gravity axial forces: a linear run of the same input ------------------

void TPushover::AnalisiSforziNormali()
{
    Fase(" : Calcolo sforzi normali agenti");
    const size_t na = m_.Aste.size(), nn = m_.Nodi.size();
    ris_.SforzoNormaleIniziale.assign(na, 0);
    ris_.SforzoNormaleFinale.assign(na, 0);
    TFeCalcolo_Nl pre;
    bool ok = pre.Inizializza("", "sforzi normali");
    // The nodes, rigid bodies and floors tied as the fibre model ties them
    // (NodiEVincoli), so that the gravity forces the hinges are read at are
    // those of the structure that is pushed: a joint's rigid body stands
    // for its nodes, one engine node at the body with its restraints; a
    // node kept out of rigid bodies stands for itself, with its body's
    // restraints, and is still its floor's when bound to one. A node that
    // stood alone here where its body carries it in the push left the
    // members at it apart, or the floor's beams free of their floor.
    const size_t nm = m_.Master.size();
    std::vector<bool> snm, att;
    NodiSuCorpiRigidi(m_, snm, att);
    auto tagMaster = [&](size_t mm) { return int(nn + mm); };
    for (size_t mm = 1; mm < nm && ok; ++mm)
        if (att[mm]) {
            const auto& ms = m_.Master[mm];
            ok = pre.Aggiungi_Nodo(tagMaster(mm), ms.X, ms.Y, ms.Z) &&
                 RegolaR(pre, tagMaster(mm), ms.Vincoli, ms.Molle, ok);
        }
    std::vector<int> tagNodi(nn, 0);
    for (size_t n = 1; n < nn && ok; ++n) {
        const auto& nd = m_.Nodi[n];
        if (snm[n]) {
            const auto& ms = m_.Master[size_t(nd.Master)];
            tagNodi[n] = tagMaster(size_t(ms.Tipo == 3 ? ms.Padre : nd.Master));
            continue;
        }
        tagNodi[n] = int(n);
        ok = pre.Aggiungi_Nodo(int(n), nd.X, nd.Y, nd.Z) && RegolaR(pre, int(n), nd.Vincoli, nd.Molle, ok);
        if (ok && nd.Master >= 1 && size_t(nd.Master) < nm && !att[size_t(nd.Master)])
            RegolaR(pre, int(n), m_.Master[size_t(nd.Master)].Vincoli, m_.Master[size_t(nd.Master)].Molle, ok);
    }
    // Rigid floors: every node bound to the floor (a node kept out of
    // rigid bodies too: that flag frees it from a joint's body, never from
    // its floor) and every active body standing in it.
    for (size_t mm = 1; mm < nm && ok; ++mm) {
        const auto& ms = m_.Master[mm];
        if (ms.Tipo != 0)
            continue;
        std::vector<int> slave;
        for (size_t n = 1; n < nn; ++n)
            if (m_.Nodi[n].Master == int(mm) && tagNodi[n] >= 1)
                slave.push_back(tagNodi[n]);
        for (size_t k = 1; k < nm; ++k)
            if (m_.Master[k].Tipo == 2 && m_.Master[k].Padre == int(mm) && att[k])
                slave.push_back(tagMaster(k));
        if (slave.empty())
            continue;
        const int t = tagMaster(mm);
        ok = pre.Aggiungi_Nodo(t, ms.X, ms.Y, ms.Z) && pre.Aggiungi_ImpalcatoRigido(2, t, slave) &&
             pre.Aggiungi_VincoloFisso(t, 3) && pre.Aggiungi_VincoloFisso(t, 4) && pre.Aggiungi_VincoloFisso(t, 5);
    }
    std::vector<int> elementi;
    std::vector<std::array<int, 2>> rilasci(na, {0, 0});
    // The rigid end zones of each frame member, whose loads go to its nodes.
    std::vector<std::array<double, 6>> zone(na, std::array<double, 6>{});
    int tagMat = int(na + nn), tagSez = 0, tagEle = int(na);
    for (size_t i = 1; i < na && ok; ++i) {
        const auto& a = m_.Aste[i];
        if (!InModelloFibre(m_, a))
            continue;
        bool pil = false;
        const auto v = VettoreTrasformazione(m_, a, pil);
        const auto e = Elastica(m_, a);
        for (int k = 0; k < 2; ++k)
            rilasci[i][k] = AggiungiElementoRilascio(pre, ok, m_, int(i), k == 0, tagNodi,
                                                     {e.E, e.G, e.A, e.Iy, e.Iz, e.J, e.As}, 1, v,
                                                     {tagMat, tagSez, tagEle}, snm);
        if (a.Ruolo == TRuoloAstaPushover::Puntone)
            // A strut is pin-ended: an elastic bar of its own material.
            ok = pre.Aggiungi_Materiale_ELA_01(int(i), e.E, 0.0) &&
                 pre.Aggiungi_Elemento_Truss(int(i), tagNodi[size_t(a.NodoI)], tagNodi[size_t(a.NodoJ)], e.A,
                                             int(i));
        else {
            // The same offsets as the pushed elements: a frame member's rigid
            // end zones, a wall's arms from its joint's body to its nodes.
            const auto oe = a.Ruolo == TRuoloAstaPushover::Telaio
                                ? OffsetAstaTelaio(Offset(m_, a), OffsetNodiDaMaster(a.NodoI, a.NodoJ, snm))
                            : a.Ruolo == TRuoloAstaPushover::Muro ? OffsetNodiDaMaster(a.NodoI, a.NodoJ, snm)
                                                                  : std::array<double, 6>{};
            if (a.Ruolo == TRuoloAstaPushover::Telaio)
                zone[i] = Offset(m_, a);
            ok = pre.Aggiungi_Trasformazione_Geom(int(i), 1, v[0], v[1], v[2], oe[0], oe[1], oe[2], oe[3], oe[4],
                                                  oe[5]) &&
                 pre.Aggiungi_Elemento_Beam_Ela_Column(int(i), tagNodi[size_t(a.NodoI)], tagNodi[size_t(a.NodoJ)],
                                                       e.A, e.E, e.G, e.J, e.Iz, e.Iy, int(i), e.As, e.As);
        }
        elementi.push_back(int(i));
    }
    ok = ok && pre.Aggiungi_TimeSerie_Lineare(1) && pre.Aggiungi_Carico_Plain_Start(1, 1);
    for (size_t n = 1; n < nn && ok; ++n) {
        const auto& nd = m_.Nodi[n];
        if (nd.CaricoX != 0 || nd.CaricoY != 0 || nd.CaricoZ != 0 || nd.MomentiGravita != std::array<double, 3>{}) {
            const auto F = CaricoAlNodoMotore(m_, snm, n,
                                              {nd.CaricoX, nd.CaricoY, nd.CaricoZ, nd.MomentiGravita[0],
                                               nd.MomentiGravita[1], nd.MomentiGravita[2]});
            ok = pre.Aggiungi_Carico_Plain_Load(tagNodi[n], F[0], F[1], F[2], F[3], F[4], F[5]);
        }
    }
    for (int i : elementi) {
        const auto& a = m_.Aste[i];
        if (!ok || a.CaricoZ == 0)
            continue;
        bool pil = false;
        const auto v = VettoreTrasformazione(m_, a, pil);
        // A frame member's vertical load projected on its local axes, as the
        // push loads it; a wall's along its axis, its share the axis's
        // cosine to Z (the load, not its opposite, whichever way its nodes
        // run). The release elements of the member's ends carry it on their
        // flexible length, the rigid zones through their nodes.
        std::vector<int> caricati{i};
        for (int r : rilasci[size_t(i)])
            if (r > 0)
                caricati.push_back(r);
        if (a.Ruolo == TRuoloAstaPushover::Muro) {
            ok = pre.Aggiungi_Carico_Plain_EleLoadUniform(0, 0, a.CaricoZ * CosenoZ(m_, a), caricati);
            continue;
        }
        const auto w = CaricoLocaleAsta(m_, a, v);
        ok = pre.Aggiungi_Carico_Plain_EleLoadUniform(w[0], w[1], w[2], caricati);
        if (a.Ruolo != TRuoloAstaPushover::Telaio)
            continue;
        for (const auto& z : ZoneRigideAsta(m_, i, zone[size_t(i)])) {
            const auto f = CaricoAlNodoMotore(m_, snm, size_t(z.Nodo), CaricoZonaRigida(a.CaricoZ, z.d));
            if (ok)
                ok = pre.Aggiungi_Carico_Plain_Load(tagNodi[size_t(z.Nodo)], f[0], f[1], f[2], f[3], f[4], f[5]);
        }
    }
    int codice = 0;
    ok = ok && pre.Aggiungi_Carico_Plain_End() && pre.Definisci_Tipo_Convergenza(1, 1e-8, 10) &&
         pre.Definisci_Tipo_Algoritmo(1, 0) && pre.Definisci_Integratore_LoadControl(1.0, 1, 1, 1) &&
         pre.Definisci_Sistema_Matrici(2) && pre.Definisci_Tipo_Rinumerazione(0) &&
         pre.Definisci_Tipo_Gestione_Vincoli(3, 0, 0) && pre.Definisci_Tipo_Analisi(0) &&
         pre.Analisi(1, 0, 0, 0, 0, codice);
    std::vector<double> f;
    ok = ok && pre.Info_Aste(2, elementi, f);
    pre.Finalizza();
    if (!ok) {
        msg_.Aggiungi("Calcolo degli sforzi normali dei carichi verticali non riuscito: " + pre.OUT_LeggiLog(),
                      LivelloErrore);
        terminato_ = true;
        throw FeCalcolo_Nl_Exception();
    }
    // The engine gives the forces on the element's ends: the axial force
    // (tension positive) is the opposite of the one at end I and the one at
    // end J.
    for (size_t k = 0; k < elementi.size(); ++k) {
        ris_.SforzoNormaleIniziale[elementi[k]] = static_cast<float>(-f[12 * k]);
        ris_.SforzoNormaleFinale[elementi[k]] = static_cast<float>(f[12 * k + 6]);
    }
}

void TPushover::VerificheNodi()
{
    ris_.ResistenzeNodo.assign(m_.Aste.size(), {FLT_MAX, FLT_MAX, FLT_MAX, FLT_MAX});
    ris_.VerificheNodi.clear();
    if (!pref_.VerificaNodiNL)
        return;
    Fase(" : Verifiche nodi", false);
    // The check window's joint phase does not run inside the push: the
    // joints are checked here on the gravity state alone.
    msg_.Aggiungi(MessaggioFaseVerNodiStru(), LivelloAvviso);
    ris_.VerificheNodi = VerificheNodiTravePilastro(m_, ris_.SforzoNormaleIniziale, ris_.SforzoNormaleFinale);
    ResistenzeNodoDaVerifiche(m_, ris_.VerificheNodi, ris_.ResistenzeNodo);
    const auto righe = DescrizioneVerificheNodi(ris_.VerificheNodi);
    msg_.Aggiungi("Verifiche nodi (" + s_->dir->DescrRid + "): " + std::to_string(ris_.VerificheNodi.size()) +
                      " nodi trave-pilastro verificati, " + std::to_string(righe.size()) + " non soddisfatti",
                  LivelloNormale);
    for (const auto& r : righe)
        msg_.Aggiungi(r + " (" + s_->dir->DescrRid + ")", LivelloAvviso);
}

// --- Fibre model -------------------------------------------------------------

void TPushover::ModelloFibre()
{
    Fase(" : Preparazione dati");
    NodiEVincoli();
    // A wall member is a rectangular concrete member made of its strip.
    std::set<std::pair<int, int>> muriMinimi;
    for (size_t i = 1; i < m_.Aste.size(); ++i) {
        auto& a = m_.Aste[i];
        if (a.Ruolo == TRuoloAstaPushover::Muro && a.Tipo != 3) {
            a.Materiale = 0;
            const std::string parete =
                "Parete " + std::to_string(a.Muro.Numero) + " del piano " + std::to_string(a.Muro.Piano);
            if (a.Muro.CodiceFerriRilevati != 0) {
                // Found bars the wall's check cannot lay: pushing the wall on
                // other bars would assess a structure that is not there.
                msg_.Aggiungi(parete + ": i ferri rilevati non si possono disporre nella parete (codice " +
                                  std::to_string(a.Muro.CodiceFerriRilevati) +
                                  "): correggere i ferri rilevati della parete",
                              LivelloErrore);
                throw FeCalcolo_Nl_Exception();
            }
            if (a.Muro.ArmaturaMinima && muriMinimi.insert({a.Muro.Piano, a.Muro.Numero}).second)
                msg_.Aggiungi(parete +
                                  (a.Muro.SenzaFerriRilevati
                                       ? ": " + checks::NotaFerriMinimiPareteCA() + " come nelle verifiche"
                                       : std::string(": il modello non contiene i ferri della parete, si assume "
                                                     "l'armatura minima verticale e orizzontale (NTC 2018 "
                                                     "§4.1.6.1.4 e §7.4.6.2.4)")),
                              LivelloAvviso);
            try {
                a.Sezione = SezioneMuro(a.Muro, a.Elastica.A);
            } catch (const std::exception& e) {
                // A wall the fibre section cannot take stops the analysis
                // with its reason rather than push without it.
                msg_.Aggiungi("Parete " + std::to_string(a.Muro.Numero) + " del piano " +
                                  std::to_string(a.Muro.Piano) + ": " + e.what(),
                              LivelloErrore);
                throw FeCalcolo_Nl_Exception();
            }
        }
    }
    MaterialiSezioniElementi();
    if (!terminato_)
        ElementiPareteTamponamenti();
    CarichiGravita();
}

void TPushover::NodiEVincoli()
{
    auto& fe = *s_->fe;
    s_->EsitoCostruzioneNL = fe.Inizializza("", s_->dir->Descr);
    s_->ContatoreTagNL = 0;
    const size_t nn = m_.Nodi.size(), nm = m_.Master.size();
    auto& snm = s_->NodoSuMaster;
    auto& att = s_->MasterAttivo;
    NodiSuCorpiRigidi(m_, snm, att);
    D_.TagNodiNL.assign(nn, 0);
    D_.TagMasterNL.assign(nm, 0);
    D_.ValNodiNL.assign(nn, {});
    D_.ValMasterNL.assign(nm, {});
    for (size_t mm = 1; mm < nm; ++mm) {
        if (!att[mm])
            continue;
        const auto& ms = m_.Master[mm];
        const int t = ++s_->ContatoreTagNL;
        D_.TagMasterNL[mm] = t;
        C([&](TFeCalcolo_Nl& f) { return f.Aggiungi_Nodo(t, ms.X, ms.Y, ms.Z); });
        if (s_->EsitoCostruzioneNL)
            RegolaR(fe, t, ms.Vincoli, ms.Molle, s_->EsitoCostruzioneNL);
    }
    for (size_t n = 1; n < nn; ++n) {
        const auto& nd = m_.Nodi[n];
        if (snm[n]) {
            const auto& ms = m_.Master[nd.Master];
            D_.TagNodiNL[n] = D_.TagMasterNL[ms.Tipo == 3 ? ms.Padre : nd.Master];
            continue;
        }
        const int t = ++s_->ContatoreTagNL;
        D_.TagNodiNL[n] = t;
        C([&](TFeCalcolo_Nl& f) { return f.Aggiungi_Nodo(t, nd.X, nd.Y, nd.Z); });
        if (s_->EsitoCostruzioneNL)
            RegolaR(fe, t, nd.Vincoli, nd.Molle, s_->EsitoCostruzioneNL);
        if (nd.Master >= 1 && !att[nd.Master] && s_->EsitoCostruzioneNL)
            RegolaR(fe, t, m_.Master[nd.Master].Vincoli, m_.Master[nd.Master].Molle, s_->EsitoCostruzioneNL);
    }
    for (size_t mm = 1; mm < nm; ++mm) {
        const auto& ms = m_.Master[mm];
        if (ms.Tipo == 2)
            continue;
        if (ms.Tipo != 0) {
            D_.TagMasterNL[mm] = 0;
            continue;
        }
        std::vector<int> slave;
        for (size_t n = 1; n < nn; ++n)
            if (m_.Nodi[n].Master == int(mm) && D_.TagNodiNL[n] >= 1)
                slave.push_back(D_.TagNodiNL[n]);
        for (size_t k = 1; k < nm; ++k)
            if (m_.Master[k].Tipo == 2 && m_.Master[k].Padre == int(mm) && D_.TagMasterNL[k] >= 1)
                slave.push_back(D_.TagMasterNL[k]);
        if (slave.empty()) {
            D_.TagMasterNL[mm] = 0;
            continue;
        }
        const int t = ++s_->ContatoreTagNL;
        D_.TagMasterNL[mm] = t;
        C([&](TFeCalcolo_Nl& f) {
            return f.Aggiungi_Nodo(t, ms.X, ms.Y, ms.Z) && f.Aggiungi_ImpalcatoRigido(2, t, slave) &&
                   f.Aggiungi_VincoloFisso(t, 3) && f.Aggiungi_VincoloFisso(t, 4) && f.Aggiungi_VincoloFisso(t, 5);
        });
    }
    // Base steels: each type fails at its ultimate strain, in tension and in
    // compression.
    s_->tagAcciaio.assign(m_.Acciai.size(), 0);
    for (size_t i = 1; i < m_.Acciai.size(); ++i) {
        const TLeggeAcciaioNL l = LeggeAcciaioBarreNL(m_.Acciai[i]);
        const int t = ++s_->ContatoreTagNL;
        C([&](TFeCalcolo_Nl& f) {
            return l.Curvo ? f.Aggiungi_Materiale_ACC_02(t, l.fy, l.E, l.b, 20.0, 18.5, 0.15)
                           : f.Aggiungi_Materiale_ACC_01(t, l.fy, l.E, l.b);
        });
        const int t2 = ++s_->ContatoreTagNL;
        C([&](TFeCalcolo_Nl& f) { return f.Aggiungi_Materiale_MinMax(t2, t, -l.epsU, l.epsU); });
        s_->tagAcciaio[i] = t2;
    }
    s_->ContatoreTagNL += 100;
}

void TPushover::SezioniAcciaio(int i, std::array<int, 2>& sezioni)
{
    const auto& a = m_.Aste[size_t(i)];
    TFormeSezione forme;
    FormeProfilo(forme, a.Profilo);
    if (forme.empty()) {
        msg_.Aggiungi("Profilo in acciaio senza forme a fibre per l'analisi pushover (elemento " + std::to_string(i) +
                          ")",
                      LivelloErrore);
        throw FeCalcolo_Nl_Exception();
    }
    const int is = std::clamp(a.Profilo.Acciaio, 0, int(m_.AcciaiStrutturali.size()) - 1);
    const auto& acc = m_.AcciaiStrutturali[is];
    // One steel, failing at its ultimate strain, for both ends.
    const double b = ((acc.fu - acc.fy) / (acc.Eu / 1000 - acc.fy / acc.E)) / acc.E;
    const int t1 = ++s_->ContatoreTagNL, t2 = ++s_->ContatoreTagNL;
    C([&](TFeCalcolo_Nl& f) {
        return f.Aggiungi_Materiale_ACC_01(t1, acc.fy, acc.E, b) &&
               f.Aggiungi_Materiale_MinMax(t2, t1, -acc.Eu / 1000, acc.Eu / 1000);
    });
    const auto pr = ProprietaForme(forme);
    // Shear resistances: shear area times fy, bounded by the joints.
    const auto& rn = ris_.ResistenzeNodo[size_t(i)];
    const float vy = float(pr.Avx * acc.fy), vz = float(pr.Avy * acc.fy);
    corlin::FeCalcolo_Nl_Temp.ResistenzeTaglioNL[size_t(i)] = {std::min(vy, rn[0]), std::min(vz, rn[1]),
                                                               std::min(vy, rn[2]), std::min(vz, rn[3])};
    // Hinge lengths from the shape factor under each end's axial force.
    for (int e = 0; e < 2; ++e) {
        double Wx = 0, Wy = 0, Zx = 0, Zy = 0;
        const float N = e == 0 ? ris_.SforzoNormaleIniziale[size_t(i)] : ris_.SforzoNormaleFinale[size_t(i)];
        Calcola_W_Z_API(a.Profilo, acc.fy, N, Wx, Wy, Zx, Zy);
        D_.LunghezzeCernieraNL[size_t(i)][size_t(e)] =
            float(LunghezzaCernieraPlasticaAcciaio(Lunghezza(m_, a), Wx, Wy, Zx, Zy));
    }
    const auto el = Elastica(m_, a);
    const auto& v = corlin::FeCalcolo_Nl_Temp.ResistenzeTaglioNL[size_t(i)];
    for (int e = 0; e < 2; ++e) {
        const int tag = ++s_->ContatoreSezioniNL;
        const auto patch = PatchSezioneFibre(forme, {}, e == 0 ? TEstrApp_Iniziale : TEstrApp_Finale,
                                             {t2, t2, 0, 0}, pref_.DimensioneFibra, pref_.DimensioneFibraLunghi);
        C([&](TFeCalcolo_Nl& fe) { return InviaSezioneFibre(fe, tag, patch, s_->EsitoCostruzioneNL); });
        sezioni[e] = MolleTaglio(tag, el.G * AreaMolleTaglio(el), el.G * el.J, v[2 * e], v[2 * e + 1], i, e);
    }
}

int TPushover::MolleTaglio(int base, double GA, double GJ, double Vy, double Vz, int asta, int estremo)
{
    // The fibre section wrapped with shear springs that break at the end's
    // resistances and an elastic torsion spring.
    s_->rotturaTaglio[size_t(asta)][2 * estremo] = GA > 0 ? Vy / GA : 0;
    s_->rotturaTaglio[size_t(asta)][2 * estremo + 1] = GA > 0 ? Vz / GA : 0;
    const int te = ++s_->ContatoreTagNL, tz = ++s_->ContatoreTagNL, ty = ++s_->ContatoreTagNL,
              tt = ++s_->ContatoreTagNL;
    const int agg = ++s_->ContatoreSezioniNL;
    C([&](TFeCalcolo_Nl& f) {
        return f.Aggiungi_Materiale_ELA_01(te, GA, 0.0) && f.Aggiungi_Materiale_MinMax(tz, te, -Vz / GA, Vz / GA) &&
               f.Aggiungi_Materiale_MinMax(ty, te, -Vy / GA, Vy / GA) && f.Aggiungi_Materiale_ELA_01(tt, GJ, 0.0) &&
               f.Aggiungi_Sezione_Aggregatore(agg, {tz, ty, tt}, {5, 3, 6}, base);
    });
    return agg;
}

void TPushover::MaterialiSezioniElementi()
{
    const size_t na = m_.Aste.size();
    s_->TagElementoNL.assign(na, 0);
    s_->TagElementoRisultatiNL.assign(na, 0);
    s_->SezioneControlloIniziale.assign(na, 0);
    s_->SezioneControlloFinale.assign(na, 0);
    s_->TagRilasciNL.assign(na, {0, 0});
    s_->TipoElementoNL.assign(na, 0);
    D_.LunghezzeCernieraNL.assign(na, {});
    s_->ContatoreSezioniNL = 0;
    s_->ContatoreElementiNL = 0;
    corlin::FeCalcolo_Nl_Temp.ResistenzeTaglioNL.assign(na, {0, 0, 0, 0});
    s_->rotturaTaglio.assign(na, {0, 0, 0, 0});
    auto& sezioni = s_->sezioni;
    sezioni.assign(na, {0, 0});
    TSezioniFibreNL sz(s_->fe.get(), s_->EsitoCostruzioneNL, s_->ContatoreTagNL, s_->ContatoreSezioniNL,
                       pref_.DimensioneFibra, pref_.DimensioneFibraLunghi);
    sz.Dimensiona(na);
    for (size_t i = 1; i < na; ++i) {
        const auto& a = m_.Aste[i];
        if (a.Tipo == 3 || (a.Materiale != 0 && a.Materiale != 2) || a.Ruolo == TRuoloAstaPushover::Puntone ||
            a.Ruolo == TRuoloAstaPushover::Collegamento)
            continue;
        if (a.Materiale == 2) {
            SezioniAcciaio(int(i), sezioni[i]);
            continue;
        }
        const auto el = Elastica(m_, a);
        // A beam that a rigid floor holds at its length: its hinges read at
        // the gravity axial force, not at the compression the floor's
        // restraint of its elongation would put into them. Elsewhere (a
        // rafter, a level without a rigid floor) the axial force of the push.
        bool pil = false;
        VettoreTrasformazione(m_, a, pil);
        const bool trave = a.Ruolo == TRuoloAstaPushover::Telaio && !pil && AstaNelPianoDiImpalcatoRigido(m_, a);
        const double As = AreaMolleTaglio(el);
        const auto v = SezioniAstaCA(sz, m_, a, int(i), Lunghezza(m_, a), el.G, As, el.J, pref_, ris_,
                                     s_->tagAcciaio, trave);
        sezioni[i] = {sz.SezioneNLIniziale[i], sz.SezioneNLFinale[i]};
        for (std::size_t k = 0; k < 4; ++k)
            s_->rotturaTaglio[i][k] = el.G * As > 0 ? v[k] / (el.G * As) : 0;
    }
    if (terminato_)
        return;
    // Elements: beam-with-hinges, elastic between its hinges.
    for (size_t i = 1; i < na; ++i) {
        const auto& a = m_.Aste[i];
        if (a.Ruolo != TRuoloAstaPushover::Telaio)
            continue;
        const bool elastica = sezioni[i][0] == 0 && a.Tipo != 3 && a.Materiale == 3 && a.ModuloElastico > 0;
        if (sezioni[i][0] == 0 && !elastica)
            continue;
        bool pil = false;
        const auto v = VettoreTrasformazione(m_, a, pil);
        const auto e = Elastica(m_, a);
        const int t = ++s_->ContatoreElementiNL;
        s_->TagElementoNL[i] = t;
        s_->TipoElementoNL[i] = pil ? 1 : 0;
        const int tipoTr = (pil ? pref_.TrasformazionePilastriNL : pref_.TrasformazioneTraviNL) ? 2 : 1;
        const auto lp = D_.LunghezzeCernieraNL[i];
        const auto o = OffsetAstaTelaio(Offset(m_, a), OffsetNodiDaMaster(a.NodoI, a.NodoJ, s_->NodoSuMaster));
        s_->TagElementoRisultatiNL[i] = elastica ? 0 : t;
        s_->SezioneControlloFinale[i] = 5;
        C([&](TFeCalcolo_Nl& f) {
            return f.Aggiungi_Trasformazione_Geom(t, tipoTr, v[0], v[1], v[2], o[0], o[1], o[2], o[3], o[4], o[5]);
        });
        // Released ends: their release elements, between the structure's
        // nodes and the member's release nodes.
        for (int k = 0; k < 2; ++k)
            if (s_->fe)
                s_->TagRilasciNL[i][k] = AggiungiElementoRilascio(
                    *s_->fe, s_->EsitoCostruzioneNL, m_, int(i), k == 0, D_.TagNodiNL,
                    {e.E, e.G, e.A, e.Iy, e.Iz, e.J, e.As}, tipoTr, v,
                    {s_->ContatoreTagNL, s_->ContatoreSezioniNL, s_->ContatoreElementiNL}, s_->NodoSuMaster);
        if (elastica) {
            // Timber: elastic, as the engine's elastic beam-column.
            C([&](TFeCalcolo_Nl& f) {
                return f.Aggiungi_Elemento_Beam_Ela_Column(t, D_.TagNodiNL[a.NodoI], D_.TagNodiNL[a.NodoJ], e.A, e.E,
                                                           e.G, e.J, e.Iz, e.Iy, t, e.As, e.As);
            });
            continue;
        }
        C([&](TFeCalcolo_Nl& f) {
            return f.Aggiungi_Elemento_Beam_Hinges_3D(t, D_.TagNodiNL[a.NodoI], D_.TagNodiNL[a.NodoJ],
                                                      sezioni[i][0], lp[0], sezioni[i][1], lp[1], e.E, e.A, e.Iz,
                                                      e.Iy, e.G, e.J, t, 0.0, 10, 1e-10, ParametroCerniereNL, e.As,
                                                      e.As);
        });
    }
    PreparaRotazioniCorda();
}

void TPushover::PreparaRotazioniCorda()
{
    // The members of an existing building are all taken as primary ones
    // (γel 1.5) built without seismic detailing (× 0.85): Circolare 2019
    // C8.7.2.1 and C8.7.2.3.2. Concrete beams and columns with fibre hinges
    // only: walls, steel and timber members keep the fibres' stages.
    const size_t na = m_.Aste.size();
    s_->corda.assign(na, {});
    if (!m_.Esistente)
        return;
    for (size_t i = 1; i < na; ++i) {
        const auto& a = m_.Aste[i];
        if (a.Ruolo != TRuoloAstaPushover::Telaio || a.Materiale != 0 || a.Tipo == 3 ||
            s_->TagElementoRisultatiNL[i] <= 0 || s_->TipoElementoNL[i] > 1)
            continue;
        const auto& sz = a.Sezione;
        const int ic = std::clamp(sz.Calcestruzzo, 0, int(m_.Calcestruzzi.size()) - 1);
        const int ia = std::clamp(sz.Acciaio, 0, int(m_.Acciai.size()) - 1);
        const double fc = m_.Calcestruzzi[size_t(ic)].fcd / 10, fy = m_.Acciai[size_t(ia)].fy / 10;
        if (!(sz.B > 0) || !(sz.H > 0) || !(fc > 0) || !(fy > 0))
            continue;
        auto& c = s_->corda[i];
        c.Attiva = true;
        c.L = Lunghezza(m_, a);
        const bool cerchio = FormaTipologia(sz.Forma.Forma) == TFormaTipologia::Circolare;
        const bool rinforzo = sz.Rinforzata && pref_.ApplicaRinforziNL;
        for (int e = 0; e < 2; ++e) {
            const auto& barre = e == 0 || sz.BarreJ.empty() ? sz.Barre : sz.BarreJ;
            const double passo = e == 0 ? sz.PassoStaffeI : sz.PassoStaffeJ;
            for (int p = 0; p < 2; ++p) {
                // Plane 0: depth H along z, width B, the legs along z carry
                // its shear; plane 1 the other way round.
                TPilastroRotazione& r = c.P[size_t(e)][size_t(p)];
                r.b = p == 0 ? sz.B : sz.H;
                r.h = p == 0 ? sz.H : sz.B;
                r.fc = fc;
                r.fy = fy;
                r.fyw = fy;
                r.nb = p == 0 ? sz.BracciZ : sz.BracciY;
                r.ds = sz.DiamStaffe;
                r.s = passo;
                // The core to the bars' axes, restrained at its corners only.
                r.b0 = r.b - 2 * sz.Copriferro;
                r.h0 = r.h - 2 * sz.Copriferro;
                r.SommaBi2 = 2 * r.b0 * r.b0 + 2 * r.h0 * r.h0;
                r.gammaEl = 1.5;
                r.DettagliSismici = false;
                r.Rinforzo = rinforzo ? &sz.Rinforzo : nullptr;
                r.Estremo = e;
                r.Circolare = cerchio;
                c.Facce[size_t(e)][size_t(p)] = AreeFacceCorda(barre, p == 1);
            }
        }
    }
}

void TPushover::ControllaRotazioniCorda()
{
    if (!m_.Esistente || (s_->slv && s_->slc) || !s_->fe)
        return;
    std::vector<int> elementi, indici;
    for (size_t i = 1; i < s_->corda.size(); ++i)
        if (s_->corda[i].Attiva) {
            elementi.push_back(s_->TagElementoRisultatiNL[i]);
            indici.push_back(int(i));
        }
    if (elementi.empty())
        return;
    std::vector<double> forze, base;
    s_->fe->Info_Aste(2, elementi, forze);
    s_->fe->Info_Aste(3, elementi, base);
    if (forze.size() < 12 * elementi.size() || base.size() < 6 * elementi.size())
        return;
    // Per end and plane: the basic deformation (the end's rotation from the
    // chord), the end moment and shear of the local end forces.
    constexpr int rot[2][2] = {{3, 1}, {4, 2}};      // [end][plane]
    constexpr int mom[2][2] = {{4, 5}, {10, 11}};
    constexpr int tag[2][2] = {{2, 1}, {8, 7}};
    double peggioreV = 0, peggioreC = 0;
    TRisultatiPushover::TRotazioneCordaStato sv, sc;
    for (size_t k = 0; k < indici.size(); ++k) {
        const auto& c = s_->corda[size_t(indici[k])];
        // The axial force of the member, compression negative.
        const double N = forze[12 * k + 6];
        for (int e = 0; e < 2; ++e)
            for (int p = 0; p < 2; ++p) {
                const double theta = std::abs(base[6 * k + size_t(rot[e][p])]);
                if (!(theta > 0))
                    continue;
                const double M = forze[12 * k + size_t(mom[e][p])], V = forze[12 * k + size_t(tag[e][p])];
                // Shear span M/V; the whole member where there is no shear.
                const double Lv = std::abs(V) > 1e-9 ? std::abs(M / V) : c.L;
                if (!(Lv > 1))
                    continue;
                TPilastroRotazione r = c.P[size_t(e)][size_t(p)];
                r.N = N;
                r.Lv = Lv;
                // Which face is in tension follows the sign of the moment;
                // the lesser of the two capacities holds either way.
                const auto& f = c.Facce[size_t(e)][size_t(p)];
                r.As = f[0], r.AsP = f[1];
                double tu = CalcolaCapacitaRotazionePilastro(r);
                r.As = f[1], r.AsP = f[0];
                tu = std::min(tu, CalcolaCapacitaRotazionePilastro(r));
                if (!(tu > 0))
                    continue;
                const TRisultatiPushover::TRotazioneCordaStato st{indici[k], e, p, theta, tu, N, Lv};
                if (theta / (0.75 * tu) > peggioreV)
                    peggioreV = theta / (0.75 * tu), sv = st;
                if (theta / tu > peggioreC)
                    peggioreC = theta / tu, sc = st;
            }
    }
    if (!s_->slv && peggioreV >= 1) {
        s_->slv = true;
        ris_.CordaSLV = sv;
    }
    if (!s_->slc && peggioreC >= 1) {
        s_->slc = true;
        ris_.CordaSLC = sc;
    }
}

// Offsets that carry an element end from the rigid body that stands for
// its node back to the node, when the joint zones are rigid: the arm of
// BraccioNodoDalCorpo at each end (none at an end that is its own engine
// node: it sits at the node already).
std::array<double, 6> TPushover::OffsetNodiDaMaster(int a, int b, const std::vector<bool>& suCorpo) const
{
    const auto i = BraccioNodoDalCorpo(m_, suCorpo, a), j = BraccioNodoDalCorpo(m_, suCorpo, b);
    return {i[0], i[1], i[2], j[0], j[1], j[2]};
}


void TPushover::ElementiPareteTamponamenti()
{
    const size_t na = m_.Aste.size();
    // Walls and links, in input order: a wall's two hinges cover its whole
    // height; a link stays elastic, carries no load and is not followed.
    for (size_t i = 1; i < na; ++i) {
        const auto& a = m_.Aste[i];
        if (a.Tipo == 3 || (a.Ruolo != TRuoloAstaPushover::Muro && a.Ruolo != TRuoloAstaPushover::Collegamento))
            continue;
        bool pil = false;
        const auto v = VettoreTrasformazione(m_, a, pil);
        const int tipoTr = (pil ? pref_.TrasformazionePilastriNL : pref_.TrasformazioneTraviNL) ? 2 : 1;
        const auto e = Elastica(m_, a);
        const int t = ++s_->ContatoreElementiNL;
        const int ni = D_.TagNodiNL[size_t(a.NodoI)], nj = D_.TagNodiNL[size_t(a.NodoJ)];
        if (a.Ruolo == TRuoloAstaPushover::Collegamento) {
            C([&](TFeCalcolo_Nl& f) {
                return f.Aggiungi_Trasformazione_Geom(t, tipoTr, v[0], v[1], v[2], 0, 0, 0, 0, 0, 0) &&
                       f.Aggiungi_Elemento_Beam_Ela_Column(t, ni, nj, e.A, e.E, e.G, e.J, e.Iz, e.Iy, t, e.As, e.As);
            });
            continue;
        }
        const auto& sz = s_->sezioni[i];
        if (sz[0] == 0 || sz[1] == 0) {
            --s_->ContatoreElementiNL;
            continue;
        }
        const double L = Lunghezza(m_, a);
        D_.LunghezzeCernieraNL[i] = {float(L / 2), float(L / 2)};
        const auto o = OffsetNodiDaMaster(a.NodoI, a.NodoJ, s_->NodoSuMaster);
        s_->TagElementoNL[i] = t;
        s_->TipoElementoNL[i] = 2;
        s_->TagElementoRisultatiNL[i] = t;
        s_->SezioneControlloFinale[i] = 5;
        C([&](TFeCalcolo_Nl& f) {
            return f.Aggiungi_Trasformazione_Geom(t, tipoTr, v[0], v[1], v[2], o[0], o[1], o[2], o[3], o[4], o[5]) &&
                   f.Aggiungi_Elemento_Beam_Hinges_3D(t, ni, nj, sz[0], L / 2, sz[1], L / 2, e.E, e.A, e.Iz, e.Iy,
                                                      e.G, e.J, t, 0.0, 10, 1e-10, 0, e.As, e.As);
        });
    }
    if (!m_.PuntoniTamponamenti)
        return;
    // Infill struts: pin-ended bars that carry compression only and crush
    // at the panel's strength. The material takes a stress: the strength,
    // a force, is spread over the strut's area so that the bar crushes at
    // the strength itself.
    for (size_t i = 1; i < na; ++i) {
        const auto& a = m_.Aste[i];
        if (a.Tipo == 3 || a.Ruolo != TRuoloAstaPushover::Puntone)
            continue;
        const auto e = Elastica(m_, a);
        const int mat = ++s_->ContatoreTagNL;
        const double R = std::abs(a.ResistenzaPuntone);
        C([&](TFeCalcolo_Nl& f) {
            return f.Aggiungi_Materiale_EPP_02(mat, e.E, TensioneRotturaPuntone(R, e.A), 0.0, 0.0);
        });
        corlin::FeCalcolo_Nl_Temp.ResistenzeTaglioNL[i][3] = float(-R);
        D_.LunghezzeCernieraNL[i] = {0, 0};
        const int t = ++s_->ContatoreElementiNL;
        C([&](TFeCalcolo_Nl& f) {
            return f.Aggiungi_Elemento_Truss(t, D_.TagNodiNL[size_t(a.NodoI)], D_.TagNodiNL[size_t(a.NodoJ)], e.A,
                                             mat);
        });
        s_->TagElementoNL[i] = t;
        s_->TipoElementoNL[i] = 3;
    }
}

void TPushover::CarichiGravita()
{
    // The gravity loads of the seismic combination: time series 1 and plain
    // pattern 1, kept constant under the push.
    constexpr int SerieGravitaNL = 1;
    C([](TFeCalcolo_Nl& f) {
        return f.Aggiungi_TimeSerie_Lineare(SerieGravitaNL, 1.0) &&
               f.Aggiungi_Carico_Plain_Start(SerieGravitaNL, SerieGravitaNL);
    });
    for (size_t n = 1; n < m_.Nodi.size(); ++n) {
        const auto& nd = m_.Nodi[n];
        if ((nd.CaricoX != 0 || nd.CaricoY != 0 || nd.CaricoZ != 0 || nd.MomentiGravita != std::array<double, 3>{}) &&
            D_.TagNodiNL[n] > 0)
            C([&](TFeCalcolo_Nl& f) {
                const auto F = CaricoAlNodoMotore(m_, s_->NodoSuMaster, n,
                                                  {nd.CaricoX, nd.CaricoY, nd.CaricoZ, nd.MomentiGravita[0],
                                                   nd.MomentiGravita[1], nd.MomentiGravita[2]});
                return f.Aggiungi_Carico_Plain_Load(D_.TagNodiNL[n], F[0], F[1], F[2], F[3], F[4], F[5]);
            });
    }
    for (size_t i = 1; i < m_.Aste.size(); ++i) {
        const auto& a = m_.Aste[i];
        const int t = s_->TagElementoNL[i];
        if (t == 0 || a.CaricoZ == 0)
            continue;
        // The release elements of its ends carry the member's load on
        // their flexible length, its rigid zones through their nodes.
        std::vector<int> caricati{t};
        for (int r : s_->TagRilasciNL.size() > i ? s_->TagRilasciNL[i] : std::array<int, 2>{})
            if (r > 0)
                caricati.push_back(r);
        if (s_->TipoElementoNL[i] == 2) {
            // A wall takes its weight along its axis, whichever way its end
            // nodes run: the axial share is the load times the axis's
            // cosine to Z.
            const double cz = CosenoZ(m_, a);
            C([&](TFeCalcolo_Nl& f) { return f.Aggiungi_Carico_Plain_EleLoadUniform(0, 0, a.CaricoZ * cz, caricati); });
            continue;
        }
        bool pil = false;
        const auto v = VettoreTrasformazione(m_, a, pil);
        const auto w = CaricoLocaleAsta(m_, a, v);
        C([&](TFeCalcolo_Nl& f) { return f.Aggiungi_Carico_Plain_EleLoadUniform(w[0], w[1], w[2], caricati); });
        if (a.Ruolo != TRuoloAstaPushover::Telaio)
            continue;
        for (const auto& z : ZoneRigideAsta(m_, int(i), Offset(m_, a))) {
            const int n = D_.TagNodiNL[size_t(z.Nodo)];
            const auto F = CaricoAlNodoMotore(m_, s_->NodoSuMaster, size_t(z.Nodo), CaricoZonaRigida(a.CaricoZ, z.d));
            if (n > 0)
                C([&](TFeCalcolo_Nl& f) {
                    return f.Aggiungi_Carico_Plain_Load(n, F[0], F[1], F[2], F[3], F[4], F[5]);
                });
        }
    }
    C([](TFeCalcolo_Nl& f) { return f.Aggiungi_Carico_Plain_End(); });
}

// --- Settings and gravity step ---------------------------------------------

void TPushover::PassoGravita()
{
    const int sistema = pref_.SistemaMatriciNL == 1 ? 4 : pref_.SistemaMatriciNL == 2 ? 3 : 2;
    C([&](TFeCalcolo_Nl& f) {
        return f.Definisci_Tipo_Convergenza(1, 1e-6, 10) && f.Definisci_Tipo_Algoritmo(1, 0) &&
               f.Definisci_Integratore_LoadControl(0.1, 1.0, 0.1, 0.1) && f.Definisci_Sistema_Matrici(sistema) &&
               f.Definisci_Tipo_Rinumerazione(0) && f.Definisci_Tipo_Gestione_Vincoli(3, 0.0, 0.0) &&
               f.Definisci_Tipo_Analisi(0);
    });
    if (vista_.Vista3D)
        vista_.Vista3D(m_, D_, {});
    Fase(" : Analisi (Solo carichi verticali)");
    int codice = 0;
    C([&](TFeCalcolo_Nl& f) { return f.Analisi(PassiGravita, 0, 0, 0, 0, codice); });
    AcquisisciRisultatiPasso();
    if (s_->EsitoCostruzioneNL || codice == 0)
        return;
    // The structure does not stand under its own weight: name what to check.
    int peggiore = 0;
    double dMax = 0;
    for (size_t n = 1; n < m_.Nodi.size(); ++n)
        if (D_.TagNodiNL[n] > 0 && std::abs(D_.ValNodiNL[n][2]) > dMax) {
            dMax = std::abs(D_.ValNodiNL[n][2]);
            peggiore = int(n);
        }
    int numeroNodo = 0;
    if (peggiore > 0) {
        const auto& nd = m_.Nodi[peggiore];
        numeroNodo = nd.NodoModello > 0 ? nd.NodoModello
                     : (nd.Master > 0 && m_.Master[nd.Master].Tipo == 2 && m_.Master[nd.Master].NodoModello > 0)
                         ? m_.Master[nd.Master].NodoModello
                         : peggiore;
        D_.NodoControllo = D_.TagNodiNL[peggiore];
        D_.ControlloSuMaster = s_->NodoSuMaster[peggiore];
        D_.XControllo = float(nd.X);
        D_.YControllo = float(nd.Y);
        D_.ZControllo = float(nd.Z);
    }
    const auto ids = s_->fe->OUT_Log_Id();
    if (!ids.empty()) {
        for (auto& st : D_.StadiElementi)
            st[0] = st[1] = 0;
        D_.Stadi.clear();
        msg_.AggiungiMessaggioCodice(11, "", 0, 0);
        for (int id : ids) {
            int el = 0;
            for (size_t i = 1; i < m_.Aste.size() && el == 0; ++i)
                if (s_->TagElementoNL[i] == id)
                    el = int(i);
            if (el > 0) {
                D_.StadiElementi[el][0] = D_.StadiElementi[el][1] = 11;
                AggiungiRecordStadio(el, 1);
            }
            const int tipo = el > 0 ? s_->TipoElementoNL[el] : 0;
            std::string luogo;
            if (el > 0) {
                // Where the member is in the model: storeys and grid lines of its ends.
                const auto& a = m_.Aste[el];
                if (tipo == 0 || tipo == 3)
                    luogo = " Piano " + std::to_string(a.PianoI) + " Filo " + std::to_string(a.FiloI) + "-" +
                            " Piano " + std::to_string(a.PianoJ) + " Filo " + std::to_string(a.FiloJ);
                else if (tipo == 1)
                    luogo = " Piano " + std::to_string(std::max(a.PianoI, a.PianoJ)) + " Filo " +
                            std::to_string(a.FiloI);
                else if (tipo == 2)
                    luogo = " Piano " + std::to_string(a.Muro.Piano) + " Fili " + std::to_string(a.Muro.Filo1) +
                            "-" + std::to_string(a.Muro.Filo2);
            }
            msg_.AggiungiMessaggio("Controllare Elemento " + std::to_string(el) + " " +
                                       corlin::TTipoElem_NL_Descr[tipo] + " (" + luogo + ")",
                                   false);
        }
        // The 3D view frames the elements to check.
        if (vista_.Vista3D) {
            const auto inq = IngombroElementiStadio(m_, D_, 11);
            if (inq.Attiva)
                vista_.Vista3D(m_, D_, inq);
        }
    } else {
        if (peggiore > 0 && vista_.Vista3D)
            vista_.Vista3D(m_, D_, InquadraturaNodoPushover(m_, D_, peggiore, 10.0));
        msg_.AggiungiMessaggioCodice(11, "", numeroNodo, 0);
    }
    terminato_ = false;
    throw FeCalcolo_Nl_Exception();
}

// --- Control node and lateral pattern ------------------------------------

void TPushover::NodoControlloEProfilo()
{
    const size_t nn = m_.Nodi.size(), nm = m_.Master.size();
    int indice = 0;
    bool master = false;
    s_->ControlloMultiNodo = pref_.TipoPuntoControllo == 2;
    s_->tagMultiNodo.clear();
    s_->masseMultiNodo.clear();
    if (pref_.TipoPuntoControllo == 3 && pref_.NodoControllo >= 1 && pref_.NodoControllo < int(nn)) {
        indice = pref_.NodoControllo;
    } else {
        const bool pianoScelto = pref_.TipoPuntoControllo == 1 || pref_.TipoPuntoControllo == 2;
        int piano = pianoScelto ? pref_.PianoControllo : 0;
        if (!pianoScelto) {
            for (size_t k = 1; k < nm; ++k)
                piano = std::max(piano, m_.Master[k].Piano);
            for (size_t k = 1; k < nn; ++k)
                piano = std::max(piano, m_.Nodi[k].Piano);
        }
        double zMax = -DBL_MAX;
        for (size_t k = 1; k < nm; ++k)
            if (m_.Master[k].Tipo == 0 && D_.TagMasterNL[k] >= 1 && m_.Master[k].Piano == piano &&
                m_.Master[k].Z >= zMax) {
                zMax = m_.Master[k].Z;
                indice = int(k);
                master = true;
            }
        if (indice == 0) {
            // Without a rigid floor: the node of the storey nearest, in plan,
            // to the mean of the storey's nodes, among those at the top level.
            double xm = 0, ym = 0;
            int cnt = 0;
            for (size_t k = 1; k < nn; ++k)
                if (D_.TagNodiNL[k] >= 1 && m_.Nodi[k].Piano == piano) {
                    zMax = std::max(zMax, m_.Nodi[k].Z);
                    xm += m_.Nodi[k].X;
                    ym += m_.Nodi[k].Y;
                    ++cnt;
                }
            if (cnt == 0)
                throw FeCalcolo_Nl_Exception();
            xm /= cnt;
            ym /= cnt;
            if (s_->ControlloMultiNodo)
                for (size_t k = 1; k < nn; ++k)
                    if (D_.TagNodiNL[k] >= 1 && m_.Nodi[k].Piano == piano) {
                        s_->tagMultiNodo.push_back(D_.TagNodiNL[k]);
                        s_->masseMultiNodo.push_back(m_.Nodi[k].Massa);
                    }
            double dMin = DBL_MAX;
            for (size_t k = 1; k < nn; ++k) {
                const auto& nd = m_.Nodi[k];
                if (D_.TagNodiNL[k] < 1 || nd.Piano != piano)
                    continue;
                const double d = nd.Z < zMax - 1.0 ? FLT_MAX : std::hypot(nd.X - xm, nd.Y - ym);
                if (d < dMin) {
                    dMin = d;
                    indice = int(k);
                }
            }
        }
    }
    if (!master && indice > 0) {
        const int mm = m_.Nodi[indice].Master;
        if (mm > 0 && m_.Master[mm].Tipo == 0 && D_.TagMasterNL[mm] >= 1) {
            msg_.AggiungiMessaggioCodice(12, "", 0, 0);
            indice = mm;
            master = true;
        }
    }
    if (indice == 0)
        throw FeCalcolo_Nl_Exception();
    if (master && s_->ControlloMultiNodo) {
        // A rigid floor moves as one: its master stands for the storey.
        msg_.AggiungiMessaggioCodice(13, "", 0, 0);
        s_->ControlloMultiNodo = false;
        s_->tagMultiNodo.clear();
        s_->masseMultiNodo.clear();
    }
    s_->indiceControllo = indice;
    s_->controlloMaster = master;
    s_->tagControllo = master ? D_.TagMasterNL[indice] : D_.TagNodiNL[indice];
    D_.NodoControllo = s_->tagControllo;
    D_.ControlloSuMaster = master;
    const double xc = master ? m_.Master[indice].X : m_.Nodi[indice].X;
    const double yc = master ? m_.Master[indice].Y : m_.Nodi[indice].Y;
    const double zc = master ? m_.Master[indice].Z : m_.Nodi[indice].Z;
    D_.XControllo = float(xc);
    D_.YControllo = float(yc);
    D_.ZControllo = float(zc);

    // Lateral pattern, scaled so that its largest value is the reference force.
    const auto& dir = *s_->dir;
    const double p = pref_.PercentualeOrtogonale / 100.0, c = dir.CoeffOrtogonale, F = s_->ForzaRiferimento;
    C([](TFeCalcolo_Nl& f) {
        return f.Definisci_Carichi_Costanti() && f.Aggiungi_TimeSerie_Lineare(2, 1.0) &&
               f.Aggiungi_Carico_Plain_Start(2, 2);
    });
    s_->SommaF = 0;
    auto carica = [&](int tag, double fx, double fy) {
        if (tag < 1)
            return;
        s_->SommaF += dir.DirezioneX ? fx : fy;
        C([&](TFeCalcolo_Nl& f) { return f.Aggiungi_Carico_Plain_Load(tag, fx, fy, 0, 0, 0, 0); });
    };
    if (dir.TipoProfiloCarico == 1) {
        double Mx = -FLT_MAX;
        for (size_t k = 1; k < m_.MassePiano.size(); ++k)
            Mx = std::max(Mx, m_.MassePiano[k]);
        const double scala = Mx > 0 ? F / Mx : 1;
        // Storey totals of the static forces, to spread each storey's mass.
        std::vector<double> totX(m_.MassePiano.size(), 0), totY(m_.MassePiano.size(), 0);
        auto somma = [&](int piano, double fx, double fy) {
            if (piano >= 0 && piano < int(totX.size())) {
                totX[piano] += fx;
                totY[piano] += fy;
            }
        };
        for (size_t k = 1; k < nn; ++k)
            somma(m_.Nodi[k].Piano, m_.Nodi[k].FxSismica, m_.Nodi[k].FySismica);
        for (size_t k = 1; k < nm; ++k)
            somma(m_.Master[k].Piano, m_.Master[k].FxSismica, m_.Master[k].FySismica);
        auto valori = [&](int piano, double fx, double fy, double& vx, double& vy) {
            vx = vy = 0;
            if (piano < 1 || piano >= int(totX.size()))
                return;
            const double principale = dir.DirezioneX ? fx : fy;
            if (M::UgualeS(principale, 0, 2))
                return;
            const double mp = m_.MassePiano[piano] * scala;
            const double rx = totX[piano] != 0 ? fx / totX[piano] * mp : 0;
            const double ry = totY[piano] != 0 ? fy / totY[piano] * mp : 0;
            vx = dir.DirezioneX ? rx : c * p * rx;
            vy = dir.DirezioneX ? c * p * ry : ry;
        };
        for (size_t k = 1; k < nn; ++k) {
            double vx, vy;
            valori(m_.Nodi[k].Piano, m_.Nodi[k].FxSismica, m_.Nodi[k].FySismica, vx, vy);
            if (!s_->NodoSuMaster[k])
                carica(D_.TagNodiNL[k], vx, vy);
        }
        for (size_t k = 1; k < nm; ++k) {
            double vx, vy;
            valori(m_.Master[k].Piano, m_.Master[k].FxSismica, m_.Master[k].FySismica, vx, vy);
            carica(D_.TagMasterNL[k], vx, vy);
        }
    } else if (dir.TipoProfiloCarico == 2 || dir.TipoProfiloCarico == 3) {
        // The equivalent static actions of the dominant mode (2) or of the
        // modal combination (3), six components each: the X vector scaled
        // so that its largest force along X is the reference force, the Y
        // vector likewise along Y; the push's sense is applied here.
        const bool comb = dir.TipoProfiloCarico == 3;
        auto vx = [&](const auto& r) -> const std::array<double, 6>& { return comb ? r.AzioneCombX : r.AzioneModaleX; };
        auto vy = [&](const auto& r) -> const std::array<double, 6>& { return comb ? r.AzioneCombY : r.AzioneModaleY; };
        double maxX = 0, maxY = 0;
        for (size_t k = 1; k < nn; ++k) {
            maxX = std::max(maxX, std::abs(vx(m_.Nodi[k])[0]));
            maxY = std::max(maxY, std::abs(vy(m_.Nodi[k])[1]));
        }
        for (size_t k = 1; k < nm; ++k) {
            maxX = std::max(maxX, std::abs(vx(m_.Master[k])[0]));
            maxY = std::max(maxY, std::abs(vy(m_.Master[k])[1]));
        }
        if (!(dir.DirezioneX ? maxX > 0 : maxY > 0)) {
            // Without the modal forces the push would run on a pattern the
            // user did not choose.
            msg_.Aggiungi("Profilo di carico modale non disponibile (" + dir.DescrRid + ")", LivelloErrore);
            C([](TFeCalcolo_Nl& f) { return f.Aggiungi_Carico_Plain_End(); });
            throw FeCalcolo_Nl_Exception();
        }
        const double sx = maxX > 0 ? F / maxX : 1, sy = maxY > 0 ? F / maxY : 1;
        const double sg = dir.Segno < 0 ? -1 : 1;
        const double ax = dir.DirezioneX ? sg : c * p, ay = dir.DirezioneX ? c * p : sg;
        auto carica6 = [&](int tag, const std::array<double, 6>& x, const std::array<double, 6>& y) {
            if (tag < 1)
                return;
            std::array<double, 6> v;
            for (size_t j = 0; j < 6; ++j)
                v[j] = ax * x[j] * sx + ay * y[j] * sy;
            s_->SommaF += dir.DirezioneX ? v[0] : v[1];
            C([&](TFeCalcolo_Nl& f) { return f.Aggiungi_Carico_Plain_Load(tag, v[0], v[1], v[2], v[3], v[4], v[5]); });
        };
        for (size_t k = 1; k < nn; ++k)
            if (!s_->NodoSuMaster[k])
                carica6(D_.TagNodiNL[k], vx(m_.Nodi[k]), vy(m_.Nodi[k]));
        for (size_t k = 1; k < nm; ++k)
            carica6(D_.TagMasterNL[k], vx(m_.Master[k]), vy(m_.Master[k]));
    } else {
        // Static seismic forces, each direction scaled so that its largest
        // value is the reference force.
        double maxX = 0, maxY = 0;
        for (size_t k = 1; k < nn; ++k) {
            maxX = std::max(maxX, std::abs(m_.Nodi[k].FxSismica));
            maxY = std::max(maxY, std::abs(m_.Nodi[k].FySismica));
        }
        for (size_t k = 1; k < nm; ++k) {
            maxX = std::max(maxX, std::abs(m_.Master[k].FxSismica));
            maxY = std::max(maxY, std::abs(m_.Master[k].FySismica));
        }
        const double sx = maxX > 0 ? F / maxX : 1, sy = maxY > 0 ? F / maxY : 1;
        auto valori = [&](const auto& r, double& vx, double& vy) {
            vx = dir.DirezioneX ? r.FxSismica * sx : c * p * r.FxSismica * sx;
            vy = dir.DirezioneX ? c * p * r.FySismica * sy : r.FySismica * sy;
        };
        for (size_t k = 1; k < nn; ++k) {
            double vx, vy;
            valori(m_.Nodi[k], vx, vy);
            if (!s_->NodoSuMaster[k])
                carica(D_.TagNodiNL[k], vx, vy);
        }
        for (size_t k = 1; k < nm; ++k) {
            double vx, vy;
            valori(m_.Master[k], vx, vy);
            carica(D_.TagMasterNL[k], vx, vy);
        }
    }
    C([](TFeCalcolo_Nl& f) { return f.Aggiungi_Carico_Plain_End(); });
}

// --- Step results and stages -------------------------------------------------

void TPushover::AcquisisciRisultatiPasso()
{
    ++s_->passo;
    auto& fe = *s_->fe;
    std::vector<double> v;
    const size_t nn = m_.Nodi.size(), nm = m_.Master.size();
    for (size_t k = 1; k < nn; ++k) {
        const int t = s_->NodoSuMaster[k] ? 0 : D_.TagNodiNL[k];
        if (t > 0)
            for (int g = 0; g < 6; ++g)
                D_.ValNodiNL[k][g] = fe.Info_Nodo(t, g + 1);
    }
    for (size_t k = 1; k < nm; ++k)
        if (D_.TagMasterNL[k] > 0)
            for (int g = 0; g < 6; ++g)
                D_.ValMasterNL[k][g] = fe.Info_Nodo(D_.TagMasterNL[k], g + 1);
    // Nodes on a rigid body read their body's row.
    for (size_t k = 1; k < nn; ++k)
        if (s_->NodoSuMaster[k] && D_.TagNodiNL[k] > 0) {
            const auto& ms = m_.Master[m_.Nodi[k].Master];
            D_.ValNodiNL[k] = D_.ValMasterNL[ms.Tipo == 3 ? ms.Padre : m_.Nodi[k].Master];
        }
    std::vector<int> elementi, indici;
    for (size_t i = 1; i < m_.Aste.size(); ++i)
        if (s_->TagElementoNL[i] > 0) {
            elementi.push_back(s_->TagElementoNL[i]);
            indici.push_back(int(i));
        }
    std::vector<double> forze, def1, def2;
    std::vector<int> st1, st2;
    fe.Info_Aste(2, elementi, forze);
    fe.Info_Fibre_Stadio(1, elementi, st1);
    fe.Info_Fibre_Stadio(2, elementi, st2);
    fe.Info_Fibre_Deformazioni(1, elementi, def1);
    fe.Info_Fibre_Deformazioni(2, elementi, def2);
    std::vector<std::array<double, 24>> dati(m_.Aste.size());
    const int ordine[6] = {2, 4, 1, 3, 0, 5};
    for (size_t k = 0; k < indici.size(); ++k) {
        auto& d = dati[indici[k]];
        for (int j = 0; j < 12 && 12 * k + j < forze.size(); ++j)
            d[j] = Arrotonda(forze[12 * k + j], 4);
        for (int j = 0; j < 6; ++j) {
            if (6 * k + ordine[j] < def1.size())
                d[12 + j] = Arrotonda(def1[6 * k + ordine[j]], 10);
            if (6 * k + ordine[j] < def2.size())
                d[18 + j] = Arrotonda(def2[6 * k + ordine[j]], 10);
        }
    }
    D_.DatiPassi.push_back(std::move(dati));
    const size_t prima = D_.Stadi.size();
    s_->quotaTaglioMax = 0;
    s_->elementoQuotaTaglioMax = -1;
    s_->quotaTaglio.assign(m_.Aste.size(), 0);
    for (size_t k = 0; k < indici.size(); ++k) {
        const int i = indici[k];
        auto& st = D_.StadiElementi[i];
        // A broken shear spring is a shear failure of that end (7 along
        // local y, 8 along local z), before what the fibres say.
        auto taglio = [&](const std::vector<double>& def, int estremo) {
            const auto& lim = s_->rotturaTaglio[i];
            if (6 * k + 4 >= def.size())
                return 0;
            const double gy = std::abs(def[6 * k + 3]), gz = std::abs(def[6 * k + 4]);
            for (const double q : {lim[2 * estremo] > 0 ? gy / lim[2 * estremo] : 0.0,
                                   lim[2 * estremo + 1] > 0 ? gz / lim[2 * estremo + 1] : 0.0})
            {
                s_->quotaTaglio[size_t(i)] = std::max(s_->quotaTaglio[size_t(i)], q);
                if (q > s_->quotaTaglioMax) {
                    s_->quotaTaglioMax = q;
                    s_->elementoQuotaTaglioMax = i;
                }
            }
            if (lim[2 * estremo] > 0 && gy >= lim[2 * estremo] * (1 - 1e-9))
                return 7;
            if (lim[2 * estremo + 1] > 0 && gz >= lim[2 * estremo + 1] * (1 - 1e-9))
                return 8;
            return 0;
        };
        if (s_->TipoElementoNL[i] == 3) {
            // An infill strut fails once: crushed when its axial force
            // reaches the strength, torn when it pulls.
            if (st[2] == 0 && 12 * k + 6 < forze.size()) {
                const double n = forze[12 * k + 6], lim = corlin::FeCalcolo_Nl_Temp.ResistenzeTaglioNL[size_t(i)][3];
                if (lim < 0 && n <= lim * (1 - 1e-6))
                    st[2] = 1;
                else if (n > 1e-6 * std::abs(lim))
                    st[2] = 2;
                if (st[2] != 0)
                    AggiungiRecordStadio(i, 1);
            }
            continue;
        }
        int e1 = k < st1.size() ? st1[k] : 0, e2 = k < st2.size() ? st2[k] : 0;
        if (const int t = taglio(def1, 0))
            e1 = t;
        if (const int t = taglio(def2, 1))
            e2 = t;
        for (const int e : {e1, e2})
            if (e >= 6 && e <= 8) {
                s_->passoRotturaFragile = s_->passo;
                s_->elementoRotturaFragile = i;
                s_->stadioRotturaFragile = e;
            }
        if (st[0] < 4 && corlin::FeCalcolo_Nl_Temp.Evento(e1) && e1 != st[0]) {
            st[0] = uint8_t(e1);
            AggiungiRecordStadio(i, 1);
        }
        if (st[1] < 4 && corlin::FeCalcolo_Nl_Temp.Evento(e2) && e2 != st[1]) {
            st[1] = uint8_t(e2);
            AggiungiRecordStadio(i, 0);
        }
    }
    if (D_.Stadi.size() == prima)
        D_.DatiPassi.pop_back();
}

void TPushover::AggiungiRecordStadio(int elemento, int estremo)
{
    corlin::RecordStadio r;
    const auto& st = D_.StadiElementi[elemento];
    r.Elemento = static_cast<int16_t>(elemento);
    r.TipoElemento = s_->TipoElementoNL[elemento];
    r.Estremo = uint8_t(estremo);
    r.Stadio = st[2] == 1 ? 9 : st[2] == 2 ? 10 : estremo == 1 ? st[0] : st[1];
    r.Forza = float(s_->lambda * s_->SommaF);
    r.Spostamento = float(s_->u);
    r.IndiceDatiPasso = int32_t(D_.DatiPassi.size()) - 1;
    r.Passo = s_->passo;
    D_.Stadi.push_back(r);
    if (r.Stadio == 3)
        s_->sld = true;
    // An existing building's SLV and SLC come from the chord rotations
    // (ControllaRotazioniCorda); its stages only tell the state.
    if (r.Stadio == 4 && !m_.Esistente)
        s_->slv = true;
    if (r.Stadio == 5 && !m_.Esistente)
        s_->slc = true;
    if (vista_.GrigliaPassi) {
        const size_t n = std::min<size_t>(D_.Stadi.size(), 10);
        vista_.GrigliaPassi(std::vector<corlin::RecordStadio>(D_.Stadi.end() - n, D_.Stadi.end()));
    }
}

void TPushover::RegistraSpostamentiPianiStatoLimite(int cella)
{
    const size_t np = D_.SpostamentiPiani.size();
    std::vector<int> conta(np, 0);
    std::vector<double> somma(np, 0);
    const int g = s_->gdl - 1;
    for (size_t k = 1; k < m_.Nodi.size(); ++k) {
        const int piano = m_.Nodi[k].Piano;
        if (D_.TagNodiNL[k] <= 0 || piano < 0 || piano >= int(np))
            continue;
        ++conta[piano];
        somma[piano] += D_.ValNodiNL[k][g];
    }
    for (size_t p = 0; p < np; ++p)
        if (conta[p] > 0) {
            D_.SpostamentiPiani[p][cella] = {1, somma[p] / conta[p]};
        }
}

std::array<int, 4> TPushover::CercaNodiEstremiLivello() const
{
    // The nodes of least y, greatest y, least x, greatest x of the control
    // level; the first node found wins a tie.
    const double zc = D_.ZControllo;
    double yMin = DBL_MAX, yMax = -DBL_MAX, xMin = DBL_MAX, xMax = -DBL_MAX;
    std::array<int, 4> e{};
    for (size_t k = 1; k < m_.Nodi.size(); ++k) {
        const auto& nd = m_.Nodi[k];
        if (!M::UgualeS(nd.Z, zc, 2))
            continue;
        if (M::confrS(nd.Y, yMin, 2) < 0) { yMin = nd.Y; e[0] = int(k); }
        if (M::confrS(nd.Y, yMax, 2) > 0) { yMax = nd.Y; e[1] = int(k); }
        if (M::confrS(nd.X, xMin, 2) < 0) { xMin = nd.X; e[2] = int(k); }
        if (M::confrS(nd.X, xMax, 2) > 0) { xMax = nd.X; e[3] = int(k); }
    }
    return e;
}

int ImpalcatoRigidoNodo(const TModelloPushover& m, int n)
{
    if (n < 1 || std::size_t(n) >= m.Nodi.size())
        return 0;
    auto master = [&](int k) { return k >= 1 && std::size_t(k) < m.Master.size() ? &m.Master[std::size_t(k)] : nullptr; };
    const auto& nd = m.Nodi[std::size_t(n)];
    int k = nd.Master;
    const TMasterPushover* ms = master(k);
    if (ms == nullptr)
        return 0;
    if (ms->Tipo == 0)
        return k;
    // As the fibre model ties them: a node kept out of the rigid body is
    // free, a body's part (3) belongs to its body (2), the body to the
    // floor it stands in; a body under no floor ties nothing in its plane.
    if (nd.FuoriRigido)
        return 0;
    if (ms->Tipo == 3) {
        k = ms->Padre;
        ms = master(k);
        if (ms == nullptr || ms->Tipo != 2)
            return 0;
    }
    if (ms->Tipo != 2)
        return 0;
    k = ms->Padre;
    ms = master(k);
    return ms != nullptr && ms->Tipo == 0 ? k : 0;
}

bool AstaNelPianoDiImpalcatoRigido(const TModelloPushover& m, const TAstaPushover& a)
{
    // An end released inside the member stands on a release node of its
    // own: the floor holds the structure's node it is carried back to.
    const int f = ImpalcatoRigidoNodo(m, NodoStruttura(m, a.NodoI));
    if (f == 0 || f != ImpalcatoRigidoNodo(m, NodoStruttura(m, a.NodoJ)))
        return false;
    const auto& ni = m.Nodi[std::size_t(a.NodoI)];
    const auto& nj = m.Nodi[std::size_t(a.NodoJ)];
    const double dx = nj.X - ni.X, dy = nj.Y - ni.Y, dz = nj.Z - ni.Z;
    const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
    return L > 0 && std::abs(dz) <= TolleranzaPianoImpalcato;
}

int QuotaTaglioOltreResistenza(const std::vector<double>& ultimo, const std::vector<double>& precedente)
{
    int e = -1;
    double massimo = 1;
    for (size_t i = 1; i < ultimo.size() && i < precedente.size(); ++i) {
        const double prossimo = 2 * ultimo[i] - precedente[i];
        if (ultimo[i] > precedente[i] && prossimo >= massimo)
            massimo = prossimo, e = int(i);
    }
    return e;
}

// --- Incremental push ----------------------------------------------------------

void TPushover::AnalisiIncrementale()
{
    auto& fe = *s_->fe;
    const int verso = s_->dir->Segno >= 0 ? 1 : -1;
    const double passo = (pref_.ArrestoDecadimentoTaglio || pref_.UsaPassoSpostamento == 1)
                             ? double(pref_.PassoSpostamento)
                             : PassoPredefinito;
    s_->u = 0;
    // Past a snap-back (a storey softening faster than those above it
    // unload, the control displacement going back along the path) the
    // engine follows the path down to the drop that ends the curve: the
    // preferences' drop, or the peak itself when the curve ends there.
    const double decadimento =
        pref_.ArrestoDecadimentoTaglio ? std::min(double(pref_.PercDecadimentoTaglio), 99.0) / 100.0 : 0.0;
    C([&](TFeCalcolo_Nl& f) {
        return f.Definisci_Integratore_LoadControl(s_->tagControllo, s_->gdl, verso * passo) &&
               f.Definisci_Incremento_Lungo_Massimo(SaltoMassimo) && f.Definisci_Decadimento_Arresto(decadimento);
    });
    Fase(" : Analisi");
    s_->estremi = CercaNodiEstremiLivello();
    s_->spostEstremi = {};
    // Multi-node: the mass-weighted mean of the listed nodes (equal weights
    // when they carry no mass).
    auto spostamentoControllo = [&] {
        if (!s_->ControlloMultiNodo)
            return fe.Info_Nodo(s_->tagControllo, s_->gdl);
        double sm = 0, su = 0;
        for (const double mk : s_->masseMultiNodo)
            sm += mk;
        for (size_t k = 0; k < s_->tagMultiNodo.size(); ++k) {
            const double w = sm > 0 ? s_->masseMultiNodo[k] : 1.0;
            su += w * fe.Info_Nodo(s_->tagMultiNodo[k], s_->gdl);
        }
        const double W = sm > 0 ? sm : double(s_->tagMultiNodo.size());
        return W > 0 ? su / W : 0.0;
    };
    if (s_->ControlloMultiNodo) {
        D_.NodoControllo = -1;
        D_.NodiMultiNodo.assign(s_->tagMultiNodo.begin(), s_->tagMultiNodo.end());
    }
    s_->u0 = spostamentoControllo();
    D_.SpostamentiPiani.assign(std::max(m_.NumPiani + 1, 1), {});
    D_.CurvaCapacita.clear();
    double vMax = 0, uEstremo = 0;
    bool registratoSLD = false, registratoSLV = false, registratoSLC = false;
    const uint32_t* colori = nullptr;
    (void)colori;
    // Bounded: the displacement limit over the smallest step the
    // preferences allow, with a margin for the retries.
    const long maxPassi = long(SpostamentoLimite / std::max(passo, 1e-3)) * 4 + 10;
    // How the curve ends: only the ends the preferences ask for give the
    // structure's capacity (Valutazione).
    using corlin::TFineCurvaNL;
    TFineCurvaNL fine = TFineCurvaNL::NonRegistrata;
    // A shear spring at this share of its strength counts as broken (below).
    constexpr double QuotaRotturaTaglio = 0.95;
    for (long iter = 0; std::abs(s_->u) < SpostamentoLimite && s_->EsitoCostruzioneNL && iter < maxPassi; ++iter) {
        int codice = 0;
        C([&](TFeCalcolo_Nl& f) { return f.Analisi(1, 0, 0, 0, 0, codice); });
        for (int k = 0; k < 4; ++k)
            if (s_->estremi[k] > 0)
                s_->spostEstremi[k] = std::abs(fe.Info_Nodo(D_.TagNodiNL[s_->estremi[k]], s_->gdl));
        s_->u = spostamentoControllo() - s_->u0;
        // A step that followed the path past a snap-back ends with the load
        // below the drop and the control displacement short of the furthest
        // reached: under a growing displacement the structure drops there,
        // at that displacement, to the load of the path (the curve's last
        // point, below the drop, so the curve ends).
        const bool aRitroso = s_->EsitoCostruzioneNL && fe.Info_PassoARitroso();
        if (pref_.ArrestoDecadimentoTaglio && !aRitroso) {
            if (verso > 0 ? s_->u < uEstremo : s_->u > uEstremo) {
                s_->EsitoCostruzioneNL = false;
                fine = TFineCurvaNL::Regresso;
                break;
            }
        }
        if (!aRitroso)
            uEstremo = verso > 0 ? std::max(uEstremo, s_->u) : std::min(uEstremo, s_->u);
        s_->lambda = fe.Info_Ciclo();
        s_->V = std::abs(s_->lambda * s_->SommaF);
        D_.CurvaCapacita.push_back({verso * (aRitroso ? uEstremo : s_->u), s_->V});
        const vantor::TPointD pt = D_.CurvaCapacita.back();
        // The chord rotations of this step's state mark SLV and SLC at its
        // own point.
        ControllaRotazioniCorda();
        int bits = 0;
        // The view gets the points the assessment takes: a new building's
        // SLC capacity is d*u, not its first fibre stage 5.
        auto segna = [&](bool raggiunto, bool& registrato, double& d, const char* titolo, int codiceStadio, int bit,
                         bool mostra) {
            if (!raggiunto || registrato)
                return;
            d = pt.X;
            registrato = true;
            bits |= bit;
            if (mostra && vista_.AggiungiPuntoStatoLimite)
                vista_.AggiungiPuntoStatoLimite(titolo, corlin::FeCalcolo_Nl_Stadi_Dati[codiceStadio].Colore, pt.X, pt.Y);
        };
        segna(s_->sld, registratoSLD, ris_.DSLD, "C.SLD", 3, 1, true);
        segna(s_->slv, registratoSLV, ris_.DSLV, "C.SLV", 4, 2, true);
        segna(s_->slc, registratoSLC, ris_.DSLC, "C.SLC", 5, 4, m_.Esistente);
        AcquisisciRisultatiPasso();
        if (aRitroso) {
            // A path past the peak that broke an element in shear or crushed
            // it (or took a spring to its strength) ends the curve at that
            // brittle failure, at the last point before it, as a step
            // without equilibrium there does (below).
            if ((s_->passoRotturaFragile >= 0 && s_->passoRotturaFragile >= s_->passo - 1) ||
                s_->quotaTaglioMax >= QuotaRotturaTaglio) {
                D_.CurvaCapacita.pop_back();
                fine = TFineCurvaNL::NonConvergenza;
                break;
            }
            msg_.Aggiungi("Passo " + std::to_string(iter + 1) +
                              ": oltre il picco lo spostamento di controllo torna indietro (un piano cede più di quanto "
                              "i piani sopra si scarichino): la curva di capacità scende al " +
                              std::to_string(static_cast<int>(std::lround(vMax > 0 ? 100 * s_->V / vMax : 0))) +
                              "% del taglio massimo allo spostamento raggiunto (" + s_->dir->DescrRid + ")",
                          LivelloAvviso);
        }
        if (!s_->EsitoCostruzioneNL) {
            // One further attempt with a stricter test and line search.
            Fase(" : Analisi (Tentativo ulteriore)");
            fe.Definisci_Tipo_Convergenza(1, 1e-8, 1000);
            fe.Definisci_Tipo_Algoritmo(3, 1);
            s_->EsitoCostruzioneNL = fe.Analisi(1, 0, 0, 0, 0, codice);
            fe.Definisci_Tipo_Convergenza(1, 1e-8, 10);
            fe.Definisci_Tipo_Algoritmo(1, 0);
            AcquisisciRisultatiPasso();
            if (!s_->EsitoCostruzioneNL) {
                // A step that does not converge is no point of the curve:
                // the curve ends at the last converged step, with the reason.
                D_.CurvaCapacita.pop_back();
                msg_.Aggiungi("Analisi non convergente al passo " + std::to_string(iter + 1) +
                                  ": la curva di capacità termina all'ultimo passo convergente (" +
                                  s_->dir->DescrRid + ")",
                              LivelloAvviso);
                fine = TFineCurvaNL::NonConvergenza;
                break;
            }
        }
        s_->quotaTaglioPrecedente = std::move(s_->quotaTaglioConvergente);
        s_->quotaTaglioConvergente = s_->quotaTaglio;
        ++s_->passiConvergenti;
        if (bits & 1)
            RegistraSpostamentiPianiStatoLimite(1);
        if (bits & 2)
            RegistraSpostamentiPianiStatoLimite(0);
        if (bits & 4)
            RegistraSpostamentiPianiStatoLimite(8);
        if (pref_.ArrestoDecadimentoTaglio) {
            vMax = std::max(s_->V, vMax);
            if (s_->V < (1 - pref_.PercDecadimentoTaglio / 100.0) * vMax) {
                s_->EsitoCostruzioneNL = false;
                fine = TFineCurvaNL::DecadimentoTaglio;
            }
        } else {
            vMax = std::max(s_->V, vMax);
            if (s_->V < vMax) {
                s_->EsitoCostruzioneNL = false;
                D_.CurvaCapacita.pop_back();
                fine = TFineCurvaNL::Picco;
                break;
            }
        }
        if (vista_.PuntoCurva)
            vista_.PuntoCurva(D_.CurvaCapacita.back().X, D_.CurvaCapacita.back().Y);
        if (vista_.Vista3D)
            vista_.Vista3D(m_, D_, {});
        if (terminato_) {
            if (fine == TFineCurvaNL::NonRegistrata)
                fine = TFineCurvaNL::Interrotta;
            break;
        }
        if (vista_.PompaMessaggi)
            vista_.PompaMessaggi();
    }
    if (fine == TFineCurvaNL::NonRegistrata && !D_.CurvaCapacita.empty())
        fine = TFineCurvaNL::SpostamentoLimite;
    // A step that finds no equilibrium right after an element broke in shear
    // or crushed ends the curve at that brittle failure: the structure's
    // capacity there (Circolare 2019 C8.7.2: the brittle mechanisms bound
    // the capacity), not a solver's stop to be left out of the assessment.
    // A shear spring at its strength counts as broken: the next step would
    // break it, which is what no equilibrium was found for (a column of
    // the existing example once stopped its push at 97.8% of its shear
    // strength, where a push that went on peaked at 78.7%). So does a
    // spring that the step would have taken past its strength, its share
    // grown as over the last converged step: the break lies inside that
    // step (on the existing example a first-storey beam stands at 94.96%
    // of its brittle shear strength when the next step finds none).
    const bool rotta = s_->passoRotturaFragile >= 0 && s_->passoRotturaFragile >= s_->passo - 1;
    bool aResistenza = s_->quotaTaglioMax >= QuotaRotturaTaglio;
    int elementoQuota = s_->elementoQuotaTaglioMax;
    double quota = s_->quotaTaglioMax;
    if (fine == TFineCurvaNL::NonConvergenza && !rotta && !aResistenza && s_->passiConvergenti >= 2) {
        const int e = QuotaTaglioOltreResistenza(s_->quotaTaglioConvergente, s_->quotaTaglioPrecedente);
        if (e > 0) {
            aResistenza = true;
            elementoQuota = e;
            quota = s_->quotaTaglioConvergente[size_t(e)];
        }
    }
    if (fine == TFineCurvaNL::NonConvergenza && (rotta || aResistenza)) {
        fine = TFineCurvaNL::RotturaFragile;
        const int e = rotta ? s_->elementoRotturaFragile : elementoQuota;
        msg_.Aggiungi(std::string("La curva di capacità termina alla ") +
                          (rotta && s_->stadioRotturaFragile == 6 ? "rottura per schiacciamento" : "rottura a taglio") +
                          " dell'elemento " + std::to_string(e) +
                          (rotta ? std::string()
                                 : " (taglio al " + std::to_string(static_cast<int>(std::lround(100 * quota))) +
                                       "% della resistenza)") +
                          " (" +
                          (e >= 0 && static_cast<std::size_t>(e) < s_->TipoElementoNL.size() &&
                                   s_->TipoElementoNL[static_cast<std::size_t>(e)] < 4
                               ? corlin::TTipoElem_NL_Descr[s_->TipoElementoNL[static_cast<std::size_t>(e)]]
                               : "elemento") +
                          "): la capacità è valutata a quel punto (" + s_->dir->DescrRid + ")",
                      LivelloAvviso);
    }
    D_.FineCurva = fine;
    if (!D_.SpostamentiPiani.empty() && !D_.SpostamentiPiani[0][8].Raggiunto)
        RegistraSpostamentiPianiStatoLimite(8);
}

// --- Evaluation and closing --------------------------------------------------

void TPushover::CalcolaSistemaEquivalenteDeformata(double& mStar, double& gamma, double& percM1) const
{
    // φ = displacement along the push / control displacement at every mass
    // point of the last deformed shape.
    const double u = s_->u;
    double mPhi = 0, mPhi2 = 0, mTot = 0;
    const int g = s_->gdl - 1;
    auto punto = [&](double massa, double spost) {
        if (massa <= 0 || u == 0)
            return;
        const double phi = spost / u;
        mPhi += massa * phi;
        mPhi2 += massa * phi * phi;
        mTot += massa;
    };
    for (size_t k = 1; k < m_.Nodi.size(); ++k)
        if (D_.TagNodiNL[k] > 0)
            punto(m_.Nodi[k].Massa, D_.ValNodiNL[k][g]);
    for (size_t k = 1; k < m_.Master.size(); ++k)
        if (D_.TagMasterNL[k] > 0)
            punto(m_.Master[k].Massa, D_.ValMasterNL[k][g]);
    mStar = mPhi;
    gamma = mPhi2 > 0 ? mPhi / mPhi2 : 1;
    percM1 = mTot > 0 && mPhi2 > 0 ? 100 * mPhi * mPhi / mPhi2 / mTot : 0;
}

void TPushover::Valutazione()
{
    Fase(" : Verifiche");
    const auto& curva = D_.CurvaCapacita;
    const double u = s_->u;
    double gamma = 1, mStar = 0, percM1 = 0;
    CalcolaSistemaEquivalenteDeformata(mStar, gamma, percM1);

    // Plan irregularity of the control level.
    D_.CoeffIrregolarita = 1;
    if (pref_.CalcolaIrregolaritaPianta && u != 0) {
        std::vector<TNodoProfilo> livello;
        for (size_t k = 1; k < m_.Nodi.size(); ++k)
            if (D_.TagNodiNL[k] > 0 && M::UgualeS(m_.Nodi[k].Z, D_.ZControllo, 2))
                livello.push_back({m_.Nodi[k].X, m_.Nodi[k].Y, D_.ValNodiNL[k][0] / u, D_.ValNodiNL[k][1] / u});
        std::array<TNodoEstremo, 4> est{};
        for (int k = 0; k < 4; ++k)
            if (s_->estremi[k] > 0)
                est[k] = {m_.Nodi[s_->estremi[k]].X, m_.Nodi[s_->estremi[k]].Y, s_->spostEstremi[k]};
        D_.CoeffIrregolarita = float(ProfiloSpostamentiPiano(s_->dir->DirezioneX != 0, livello, D_.XControllo,
                                                               D_.YControllo, u, est, D_.CurvaIrrModale,
                                                               D_.CurvaIrrPushover, D_.CurvaIrrCorretta));
    }

    if (curva.size() >= 2 && curva.back().X != 0 && curva.back().Y != 0) {
        TParametriAnalisiBilineare p;
        p.Spettri = m_.Spettri;
        p.Verifica = pref_.VerificaStati;
        p.RicercaPGA = pref_.RicercaPGA;
        p.PGAInizio = pref_.PGAInizio;
        p.PGAFine = pref_.PGAFine;
        p.PGAPasso = pref_.PGAPasso;
        p.PercDecadimentoTaglio = pref_.PercDecadimentoTaglio;
        p.Gamma = gamma;
        p.MStar = mStar;
        p.PercM1 = percM1;
        p.DSLC = ris_.DSLC;
        p.DSLV = ris_.DSLV;
        p.DSLD = ris_.DSLD;
        p.SLCDaRotazioni = m_.Esistente;
        p.Alfa = D_.CoeffIrregolarita;
        p.TRDomanda = pref_.TRDomanda;
        p.TempoRitornoDaPGA = m_.TempoRitornoDaPGA;
        p.FineCurva = D_.FineCurva;
        try {
            std::string avviso;
            AnalisiCurvaBilineare(curva, p, D_.Risultato, D_.CurvaRidotta, D_.CurvaBilineare, &avviso);
            ris_.Valutata = true;
            if (!avviso.empty())
                msg_.Aggiungi(avviso + " (" + s_->dir->DescrRid + ")", LivelloAvviso);
        } catch (const std::exception& e) {
            msg_.Aggiungi(std::string(e.what()) + " (" + s_->dir->DescrRid + ")", LivelloAvviso);
        }
    } else {
        msg_.Aggiungi("Curva di capacità troppo corta per la bilinearizzazione (" + s_->dir->DescrRid + ")",
                      LivelloAvviso);
    }
    if ((s_->dir->TipoProfiloCarico == 0 || s_->dir->TipoProfiloCarico == 2) && M::confrS(percM1, 75, 2) < 0)
        msg_.Aggiungi("Profilo di carico non utilizzabile (massa partecipante modo fondamentale inferiore al 75%)(" +
                          s_->dir->DescrRid + ")",
                      LivelloAvviso);
    double vMax = 1.0;
    for (const auto& pt : curva)
        vMax = std::max(vMax, pt.Y);
    double v1 = 1.0;
    for (const auto& r : D_.Stadi)
        if (r.Passo != 0 && r.Stadio < corlin::NumStadiNl &&
            corlin::FeCalcolo_Nl_Stadi_Dati[r.Stadio].PrimoEventoSignificativo) {
            v1 = std::abs(r.Forza);
            break;
        }
    D_.Risultato.RapportoPicco = float(vMax / v1);
}

void TPushover::Chiusura()
{
    if (s_->fe) {
        s_->fe->Finalizza();
        ris_.LogMotore = s_->fe->OUT_LeggiLog();
    }
    if (terminato_)
        msg_.AggiungiMessaggioCodice(3, "", 0, 0);
    Fase(" : Salvataggio dati");
    D_.CollegaRecordStadio();
    // A result file that cannot be written (a damaged earlier file, a full
    // disk) loses this analysis only: the run says so and the next analysis
    // of the list still runs.
    bool salvati = false;
    try {
        if (!nomeCalcolo_.empty()) {
            D_.SalvaSuFile(nomeCalcolo_, s_->codiceDir);
            salvati = true;
        }
    } catch (const std::exception& e) {
        msg_.Aggiungi("Risultati dell'analisi " + s_->dir->DescrRid + " non salvati: " + e.what(), LivelloErrore);
    }
    // The fibre model's numbering, with which the stored analysis is drawn
    // on its own members when browsed later. Without it the results stay
    // whole and are browsed on the linear model: a warning of its own.
    if (salvati) {
        try {
            SalvaNumerazionePushover(nomeCalcolo_, s_->codiceDir, m_);
        } catch (const std::exception& e) {
            msg_.Aggiungi("Numerazione del modello a fibre dell'analisi " + s_->dir->DescrRid +
                              " non salvata: " + e.what() +
                              " (i risultati sono salvati; consultati in seguito, appariranno sul modello lineare)",
                          LivelloAvviso);
        }
    }
    s_->fe.reset();
}

} // namespace calcrun
