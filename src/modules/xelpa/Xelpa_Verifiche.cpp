/*
 * Loads one panel's timber, layers, mesh and load combinations, then finds the governing
 * utilisation of each resistance, stability and deflection outcome. SetClasse must run first,
 * since the checks read the layers, nodes and combinations it stores. VerificheTutte then runs
 * four drivers, which walk the combinations. The resistance and stability drivers also walk the
 * nodes, call the single-node checks and keep the largest coefficient. Design strengths are shared
 * state written into the layers for one combination at a time, so each node check refreshes them
 * before reading them. The outcomes are finally judged from their coefficients, turned into report
 * lines or copied to and from a stored record.
 */
#include "modules/xelpa/Xelpa_Verifiche.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "checkdata/walls/UPreparaXlamInput.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "modules/xelpa/Xelpa_utils.h"

namespace xelpa {

using checkdata::TCombinazioneAsta;

namespace {

// Characteristic torsional strength of the glued crossing areas (N/mm²).
constexpr double fTk = 2.5;

bool Finito(double v) { return std::isfinite(v); }

// Stops loading by throwing. An empty panel name is left out together with its leading space, so
// the message still reads properly.
[[noreturn]] void Rifiuta(const std::string& nome, const std::string& motivo)
{
    throw EXlamDatiNonValidi("Pannello Xlam" + (nome.empty() ? std::string() : " " + nome) + ": " + motivo);
}

// Offer rule: the outcome is performed; a larger coefficient becomes the
// governing case (equal ones keep the earlier).
void Offri(TRiepilogoVerifica& r, double u, int idNodo, int cmb, uint8_t tipo)
{
    // Set even when u does not win, so a check with zero utilisation still counts as performed.
    r.effettuata = true;
    if (u > r.coefficiente_globale) {
        r.coefficiente_globale = static_cast<float>(u);
        r.esito = TXelpa_Verifiche::Superata(u);
        r.id_nodo = idNodo;
        r.id_comb = cmb;
        r.tipo = tipo;
    }
}

// Merge rule: the scratch outcome's case when its coefficient is larger.
void Unisci(TRiepilogoVerifica& r, const TRiepilogoVerifica& s)
{
    // Takes a whole outcome, with its terms, node and combination, whereas Offri takes single
    // values.
    r.effettuata = true;
    if (s.coefficiente_globale > r.coefficiente_globale) {
        // The scratch outcome carries no name, so the assignment below would erase the one given
        // by Nomina.
        const std::string n = r.nome;
        r = s;
        r.nome = n;
        // VerificaTensoPressoFlessione sets neither the performed flag nor the verdict in its
        // scratch outcome, so both are set again after the copy.
        r.effettuata = true;
        r.esito = TXelpa_Verifiche::Superata(r.coefficiente_globale);
    }
}

void Nomina(TRiepilogoVerifica& r, const char* nome)
{
    // Wipes the previous result, so a driver run for one combination replaces the earlier outcome
    // instead of adding to it.
    r = TRiepilogoVerifica{};
    r.nome = nome;
}

// Combination kinds whose resistance is checked without asking the user's flags.
// CombinazioneResistenza decides the remaining kinds.
bool TipoUltimo(uint8_t t) { return t == 0 || t == 1 || t == 6 || t == 7 || t == 10; }

} // namespace

TXelpa_Verifiche::TXelpa_Verifiche() { InizializzaStruttura(); }

void TXelpa_Verifiche::InizializzaStruttura()
{
    comb_.clear();
    azioni_.clear();
    mat_ = quarnet::TMatLegno{};
    VerificheNonEffettuate();
}

void TXelpa_Verifiche::VerificheNonEffettuate()
{
    // Only the flags are cleared; coefficients and names stay until a driver calls Nomina. Readers
    // must therefore test effettuata before using a coefficient.
    for (auto* a : {RV_N.data(), RV_R.data(), RV_Stab.data()})
        for (int k = 0; k < 2; ++k)
            a[k].effettuata = false;
    for (auto* a : {RV_T.data(), RV_D.data()})
        for (int k = 0; k < 3; ++k)
            a[k].effettuata = false;
}

void TXelpa_Verifiche::SetClasse(const checkdata::TXelpa_Verifiche_Input& in)
{
    // Starts from an empty state. A rejection further down throws with the members before it
    // already overwritten, so the object is usable only after a load that runs to its end.
    InizializzaStruttura();
    NomeElem = in.NomeElem.substr(0, 20);
    const std::string& n = NomeElem;
    mat_ = quarnet::TMatLegno::DaImmagine(in.mat.Immagine());
    if (in.ClasseServ < 1 || in.ClasseServ > 3)
        Rifiuta(n, "classe di servizio " + std::to_string(in.ClasseServ) + " non prevista (1, 2 o 3)");
    classeServ_ = in.ClasseServ;
    norma_ = in.Normativa;
    // Zero, negative, infinite and NaN factors all become 1 here, so the buckling code can rely on
    // a positive finite value.
    beta_ = in.STA_BXY > 0 && Finito(in.STA_BXY) ? in.STA_BXY : 1.0;
    modoBeta_ = in.STA_CalcBeta;
    kModImposto_ = in.kModImposto;
    kMod_ = in.kMod;
    gammaImposto_ = in.gammaConImposto;
    gamma_ = in.gammaCon;
    // Written as a negated comparison so that NaN, which fails every comparison, is rejected too.
    if (kModImposto_ && !(kMod_ > 0 && Finito(kMod_)))
        Rifiuta(n, "coefficiente k_mod imposto non valido");
    if (gammaImposto_ && !(gamma_ > 0 && Finito(gamma_)))
        Rifiuta(n, "coefficiente di sicurezza del materiale imposto non valido");
    resistenza_ = in.consideraResistenza;
    deformabilita_ = in.consideraDeformabilita;
    DaGeXelpa.IFunzElem = static_cast<WdT_DestUSO_Xelpa>(in.destUso);
    DaGeXelpa.Lim = in.lim;
    azioni_ = in.AzBase;
    comb_ = in.comb;
    if (comb_.size() > 300)
        Rifiuta(n, "più di 300 combinazioni di carico");

    // The layup, every layer of the panel's timber.
    const auto legno = [](const quarnet::TMatLegno& m) {
        // One test on the sum covers all eight values, because a single infinity or NaN carries
        // through the addition.
        return m.fmk > 0 && m.ft0k > 0 && m.ft90k > 0 && m.fc0k > 0 && m.fvk > 0 && m.E0mean > 0 && m.E005 > 0 &&
               m.Gmean > 0 && Finito(m.fmk + m.ft0k + m.ft90k + m.fc0k + m.fvk + m.E0mean + m.E005 + m.Gmean);
    };
    if (!legno(mat_))
        Rifiuta(n, "il legno \"" + mat_.Nome + "\" non ha resistenze e moduli validi");
    if (in.Laminato.empty())
        Rifiuta(n, "il pannello non ha strati");
    Laminato = {};
    // Fibres in both directions are required: the shear check needs layers of each orientation to
    // fill its along-grain and rolling coefficients for both planes.
    bool lungoX = false, lungoY = false;
    for (std::size_t i = 0; i < in.Laminato.size(); ++i) {
        const auto& l = in.Laminato[i];
        if (!(l.spessore > 0) || !Finito(l.spessore))
            Rifiuta(n, "lo strato " + std::to_string(i + 1) + " ha spessore nullo o non valido");
        if (!Finito(l.orditura))
            Rifiuta(n, "lo strato " + std::to_string(i + 1) + " ha orditura non valida");
        TXelpa_Lamina x;
        x.spessore = l.spessore;
        x.orditura = l.orditura;
        // Every layer receives the same timber. The checks depend on this when they read the
        // strengths of layer 0 for the whole section.
        x.materiale = mat_;
        Laminato.lamine.push_back(x);
        (l.orditura == 90 ? lungoY : lungoX) = true;
    }
    if (Laminato.lamine.size() < 2 || !lungoX || !lungoY)
        Rifiuta(n, "servono almeno due strati, con fibre sia lungo x sia lungo y");
    Laminato.bx = in.bx;
    Laminato.by = in.by;
    if (!(Laminato.bx > 0 && Laminato.by > 0) || !Finito(Laminato.bx + Laminato.by))
        Rifiuta(n, "larghezza delle lamelle nulla o non valida");

    // Geometry and mesh with the forces of every node.
    Contorno.clear();
    for (const auto& p : in.Geometria.ContornoEsterno.Nodi) {
        if (!Finito(p.x) || !Finito(p.y))
            Rifiuta(n, "contorno con coordinate non valide");
        Contorno.push_back({p.x, p.y});
    }
    const auto& m = in.Mesh;
    // Nodi, SollecitazioniNodi and SpostamentiNodi are parallel arrays addressed by the same node
    // position, so their lengths must agree before any is filled.
    if (m.SollecitazioniNodi.size() != m.Nodi.size() || m.SpostamentiNodi.size() != m.Nodi.size())
        Rifiuta(n, "sollecitazioni e spostamenti non corrispondono ai nodi della mesh");
    Nodi.clear();
    SollecitazioniNodi.clear();
    SpostamentiNodi.clear();
    for (std::size_t k = 0; k < m.Nodi.size(); ++k) {
        const auto& q = m.Nodi[k];
        Nodi.push_back({q.id, q.x, q.y});
        std::vector<TSforziGeneralizzati> s;
        for (const auto& a : m.SollecitazioniNodi[k]) {
            TSforziGeneralizzati g{};
            for (std::size_t c = 0; c < 8; ++c) {
                if (!Finito(a.SG[c]))
                    Rifiuta(n, "sollecitazioni non valide al nodo " + std::to_string(q.id));
                g[c] = a.SG[c];
            }
            s.push_back(g);
        }
        std::vector<double> w;
        for (const auto& a : m.SpostamentiNodi[k]) {
            // Only component 2, the deflection w, is validated and kept, because the deflection
            // check uses nothing else.
            if (!Finito(a.SG[2]))
                Rifiuta(n, "spostamenti non validi al nodo " + std::to_string(q.id));
            w.push_back(a.SG[2]);
        }
        SollecitazioniNodi.push_back(std::move(s));
        SpostamentiNodi.push_back(std::move(w));
    }
    for (const auto& c : comb_)
        for (float v : c.Coeff)
            if (!Finito(v))
                Rifiuta(n, "coefficienti di combinazione non validi");
}

const TCombinazioneAsta& TXelpa_Verifiche::Combinazione(int cmb) const
{
    // Combination numbers start at 1 and vector positions at 0. Callers that discard the result
    // use this function purely as a range check.
    if (cmb < 1 || cmb > static_cast<int>(comb_.size()))
        vantor::LanciaRangeError(cmb, 1, static_cast<long long>(comb_.size()));
    return comb_[static_cast<std::size_t>(cmb - 1)];
}

double TXelpa_Verifiche::KMod(int cmb) const
{
    // An imposed value holds for every combination, so cmb is not even looked up. Otherwise the
    // service class and the load duration of the combination decide.
    if (kModImposto_)
        return kMod_;
    return quarnet::TQORVA_Cl::KMod(classeServ_, Combinazione(cmb).Durata);
}

double TXelpa_Verifiche::GammaM() const
{
    // Order of precedence: the imposed factor, then the fixed Eurocode 5 values, then the timber's
    // own factor if it is at least 1, and last the default by timber type. A timber factor of 0
    // thus counts as not given.
    if (gammaImposto_)
        return gamma_;
    if (norma_ == NX_Eurocodice5)
        return mat_.Lamellare ? 1.25 : 1.30;
    if (mat_.GammaM >= 1.0f)
        return mat_.GammaM;
    return mat_.Lamellare ? 1.45 : 1.50;
}

void TXelpa_Verifiche::Resistenze(int cmb)
{
    // Each strength is k_mod times the characteristic value over the material factor. With k_mod
    // 0.8 and factor 1.45, a bending strength of 24 gives 13.24 and the torsional 2.5 gives 1.38.
    const double k = KMod(cmb), g = GammaM();
    for (auto& l : Laminato.lamine) {
        const auto& m = l.materiale;
        // The initialiser is positional, so its order must match the order of the fields in the
        // strengths type.
        l.resistenze = {k * m.fmk / g, k * m.fc0k / g, k * m.ft0k / g, k * m.ft90k / g, k * m.fvk / g, k * fTk / g};
    }
}

double TXelpa_Verifiche::ksys() const
{
    // Three layers give 1.075; from four layers on the cap of 1.1 applies, as five would give
    // 1.125.
    return std::min(1.0 + 0.025 * static_cast<double>(Laminato.lamine.size()), 1.1);
}

double TXelpa_Verifiche::beta_c() const { return mat_.Lamellare ? 0.1 : 0.2; }

double TXelpa_Verifiche::coefficienteSbandamento(double EA, double EI, double beta, double l0) const
{
    // A section without axial or bending stiffness has no radius of gyration; returning 1 avoids
    // dividing by zero.
    if (!(EA > 0) || !(EI > 0))
        return 1.0;
    // Stiffness ratios replace the usual inertia over area, which lets layers of different
    // stiffness enter. l0 must be in the length unit of the stiffnesses, here mm.
    const double i = std::sqrt(EI / EA);
    const double lambda = beta * l0 / i;
    const auto& m = Laminato.lamine.empty() ? mat_ : Laminato.lamine[0].materiale;
    const double lr = lambda / std::numbers::pi * std::sqrt(m.fc0k / m.E005);
    // EN 1995-1-1 6.3.2(2): no reduction up to a relative slenderness of 0.3.
    if (lr <= 0.3)
        return 1.0;
    // With a relative slenderness of 1.0 and an imperfection factor of 0.1, k is 1.035, the root
    // is 0.267 and the result is 1 / 1.302 = 0.77.
    const double k = 0.5 * (1 + beta_c() * (lr - 0.3) + lr * lr);
    return std::min(1.0, 1.0 / (k + std::sqrt(k * k - lr * lr)));
}

double TXelpa_Verifiche::Estensione(int asse) const
{
    // The largest pairwise difference equals maximum minus minimum along the axis. An empty
    // contour gives 0, which leads to zero slenderness and no buckling reduction.
    double e = 0;
    for (const auto& a : Contorno)
        for (const auto& b : Contorno)
            e = std::max(e, std::fabs(a[static_cast<std::size_t>(asse)] - b[static_cast<std::size_t>(asse)]));
    return e;
}

double TXelpa_Verifiche::BetaSbandamento() const
{
    // Any mode other than 1 gets the lower bound: 0.05 becomes 0.50 in mode 0 but stays 0.05 in
    // mode 1.
    return modoBeta_ == 1 ? beta_ : std::max(beta_, BetaMinimoGeometria);
}

std::string TXelpa_Verifiche::NotaBetaGeometria(double beta, uint8_t modo)
{
    // Not above 0 is 1 (SetClasse), so only a small positive factor is raised.
    if (modo == 1 || !Finito(beta) || beta <= 0 || beta >= BetaMinimoGeometria)
        return {};
    // Only the two numbers and their short text pass through the fixed buffer; the long
    // explanation is appended as a string.
    char b[160];
    std::snprintf(b, sizeof b, "β da geometria %.2f portato a %.2f: ", beta, BetaMinimoGeometria);
    return std::string(b) + "un pannello vincolato ai bordi non sbanda su meno di metà della sua estensione";
}

std::vector<std::string> TXelpa_Verifiche::RigheBetaSbandamento() const
{
    char b[64];
    std::snprintf(b, sizeof b, "%.2f", BetaSbandamento());
    std::vector<std::string> r{std::string(" Coefficiente di lunghezza libera β \t: ") + b};
    if (auto nota = NotaBetaGeometria(beta_, modoBeta_); !nota.empty())
        r.push_back(" " + nota);
    return r;
}

void TXelpa_Verifiche::coefficientiSbandamento(double& kcX, double& kcY) const
{
    TRigiditaTotaliSezione r;
    TXelpa_Calcolo::CalcolarigiditaTotaliSezione(Laminato, r);
    // Contour in cm, section in mm.
    const double beta = BetaSbandamento();
    // The factor 10 turns the extent from cm to mm: a 300 cm panel with β = 1 buckles over 3000
    // mm.
    kcX = coefficienteSbandamento(r.EAx, r.EJx, beta, 10 * Estensione(0));
    kcY = coefficienteSbandamento(r.EAy, r.EJy, beta, 10 * Estensione(1));
}

TSforziGeneralizzati TXelpa_Verifiche::SollecitazioniCombinate(int cmb, int nod) const
{
    const auto& c = Combinazione(cmb);
    const auto& s = SollecitazioniNodi.at(static_cast<std::size_t>(nod));
    return CombinaSollecitazioniNodo(s, std::vector<float>(c.Coeff.begin(), c.Coeff.end()));
}

bool TXelpa_Verifiche::TensioniNodo(int cmb, int nod, TSforziGeneralizzati& SG, TTensioniSezione& tn,
                                    TTensioniSezione& tm)
{
    // An inactive combination returns before anything is written, so the caller's stresses stay
    // unset and must not be read after false.
    if (!Combinazione(cmb).Attiva)
        return false;
    // Must precede any use of the layers' strengths, which otherwise still belong to the
    // combination evaluated last.
    Resistenze(cmb);
    SG = SollecitazioniCombinate(cmb, nod);
    TXelpa_Calcolo::CalcolaTensioniSforzoNormale(Laminato, SG, tn);
    TXelpa_Calcolo::CalcolaTensioniFlessione(Laminato, SG, tm);
    return true;
}

void TXelpa_Verifiche::VerificaTensoPressoFlessione(int cmb, int nod, std::array<TRiepilogoVerifica, 2>& esito)
{
    TSforziGeneralizzati SG;
    TTensioniSezione tn, tm;
    if (!TensioniNodo(cmb, nod, SG, tn, tm))
        return;
    // Valid only because TensioniNodo has just refreshed the strengths for cmb and all layers
    // share one timber.
    const auto& R = Laminato.lamine[0].resistenze;
    const double fm = ksys() * R.fm0d;
    for (int d = 0; d < 2; ++d) {
        const auto comp = d == 0 ? CTI_SigmaX : CTI_SigmaY;
        const double N = SG[d == 0 ? CSG_Nx : CSG_Ny];
        double nMax, nMin, mMax, mMin;
        // Axial and bending extremes are taken separately and may lie at different points of the
        // section, so their sum is never below the true combined peak.
        EstremiTensione(tn, comp, nMax, nMin);
        EstremiTensione(tm, comp, mMax, mMin);
        auto& e = esito[static_cast<std::size_t>(d)];
        e.id_nodo = Nodi[static_cast<std::size_t>(nod)].ID;
        e.id_comb = cmb;
        const auto termine = [](double s, double r, uint8_t t) {
            return TTermineSfruttamento{static_cast<float>(s), static_cast<float>(r), t};
        };
        // The sign of the axial force picks the strength and the check type. In tension, 3 against
        // a strength of 9 plus bending 4 against 16 gives 0.33 + 0.25 = 0.58.
        if (N > 0) {
            e.coefficiente_globale = static_cast<float>(nMax / R.ft0d + mMax / fm);
            e.tipo = TVS_TensoFlessione;
            e.sfruttamento_length = 2;
            e.sfruttamento = {termine(nMax, R.ft0d, TS_Trazione), termine(mMax, fm, TS_Flessione), {}};
        } else if (N < 0) {
            e.coefficiente_globale = static_cast<float>(std::fabs(nMin) / R.fc0d + std::fabs(mMin) / fm);
            e.tipo = TVS_PressoFlessione;
            e.sfruttamento_length = 2;
            e.sfruttamento = {termine(nMin, R.fc0d, TS_Compressione), termine(mMin, fm, TS_Flessione), {}};
        } else {
            e.coefficiente_globale = static_cast<float>(std::fabs(mMin) / fm);
            e.tipo = TVS_FlessioneSemplice;
            e.sfruttamento_length = 1;
            e.sfruttamento = {termine(mMin, fm, TS_Flessione), {}, {}};
        }
    }
}

void TXelpa_Verifiche::VerificaStabilita(int cmb, int nod, std::array<TRiepilogoVerifica, 2>& esito)
{
    TSforziGeneralizzati SG;
    TTensioniSezione tn, tm;
    if (!TensioniNodo(cmb, nod, SG, tn, tm))
        return;
    double kc[2];
    // The reduction factors depend on the layers, the contour and β but not on the node or the
    // load.
    coefficientiSbandamento(kc[0], kc[1]);
    const auto& R = Laminato.lamine[0].resistenze;
    const double fm = ksys() * R.fm0d;
    for (int d = 0; d < 2; ++d) {
        auto& e = esito[static_cast<std::size_t>(d)];
        const double N = SG[d == 0 ? CSG_Nx : CSG_Ny];
        // Without compression there is no buckling. The cleared outcome stays unperformed, which
        // is how VStabilita knows to skip this direction.
        if (N >= 0) {
            e.Azzera();
            continue;
        }
        const auto comp = d == 0 ? CTI_SigmaX : CTI_SigmaY;
        double nMax, nMin, mMax, mMin;
        EstremiTensione(tn, comp, nMax, nMin);
        EstremiTensione(tm, comp, mMax, mMin);
        // Buckling lowers only the compressive strength; the bending term keeps its full value.
        const double fc = kc[d] * R.fc0d;
        e.effettuata = true;
        e.coefficiente_globale = static_cast<float>(std::fabs(nMin) / fc + std::fabs(mMin) / fm);
        e.tipo = TVS_PressoFlessione;
        e.sfruttamento_length = 2;
        e.sfruttamento = {TTermineSfruttamento{static_cast<float>(nMin), static_cast<float>(fc), TS_Compressione},
                          TTermineSfruttamento{static_cast<float>(mMin), static_cast<float>(fm), TS_Flessione},
                          TTermineSfruttamento{}};
        e.id_nodo = Nodi[static_cast<std::size_t>(nod)].ID;
        e.id_comb = cmb;
    }
}

void TXelpa_Verifiche::VerificaTaglioTorsione(int cmb, int nod, double& coef)
{
    if (!Combinazione(cmb).Attiva)
        return;
    Resistenze(cmb);
    const auto SG = SollecitazioniCombinate(cmb, nod);
    double tauV;
    std::vector<double> tauT;
    TXelpa_Calcolo::CalcolaTensioniTau0(Laminato, SG, tauV, tauT);
    const auto& R = Laminato.lamine[0].resistenze;
    const double fv = ksys() * R.fvd;
    // Stays at this value if the section yields no crossings. Otherwise the worst crossing
    // governs: ratios of 0.6 in shear and 0.5 in torsion give 0.36 + 0.25 = 0.61.
    coef = TRiepilogoVerifica::Nessuno;
    for (double t : tauT)
        coef = std::max(coef, (tauV / fv) * (tauV / fv) + (t / R.fTd) * (t / R.fTd));
}

void TXelpa_Verifiche::VerificaTaglioFuoriPiano(int cmb, int nod, double& cTx, double& cTy, double& cRx, double& cRy)
{
    if (!Combinazione(cmb).Attiva)
        return;
    Resistenze(cmb);
    const auto SG = SollecitazioniCombinate(cmb, nod);
    TTensioniSezione t;
    TXelpa_Calcolo::CalcolaTensioniFlessione(Laminato, SG, t);
    const auto& R = Laminato.lamine[0].resistenze;
    // The system factor raises the along-grain shear strength but not the rolling one.
    const double fv = ksys() * R.fvd, fR = 2 * 1.25 * R.ft90d;
    cTx = cTy = cRx = cRy = TRiepilogoVerifica::Nessuno;
    for (std::size_t i = 0; i < t.size(); ++i)
        for (const auto& s : t[i]) {
            // In a layer along x, XZ shear runs with the grain and YZ shear rolls the fibres; in
            // the crossing layers the roles swap. Each stress is thus compared with the strength
            // for its own direction.
            if (Laminato.lamine[i].orditura == 0) {
                cTx = std::max(cTx, std::fabs(s[CTI_TauXZ]) / fv);
                cRy = std::max(cRy, std::fabs(s[CTI_TauYZ]) / fR);
            } else {
                cRx = std::max(cRx, std::fabs(s[CTI_TauXZ]) / fR);
                cTy = std::max(cTy, std::fabs(s[CTI_TauYZ]) / fv);
            }
        }
}

void TXelpa_Verifiche::VerificaDeformabilita(int cmb, const TCombinazioneAsta& ist, const TCombinazioneAsta& fin,
                                             double& ci, double& cfn, double& cf)
{
    (void)Combinazione(cmb);
    const auto delta = [this](const TCombinazioneAsta& c) {
        // The deflection is the spread between the highest and lowest combined displacement over
        // all nodes, so a uniform shift of the panel counts for nothing.
        double mx = -1e12, mn = 1e13;
        for (const auto& w : SpostamentiNodi) {
            double v = 0;
            for (std::size_t j = 0; j < w.size() && j < c.Coeff.size(); ++j)
                v += static_cast<double>(c.Coeff[j]) * w[j];
            mx = std::max(mx, v);
            mn = std::min(mn, v);
        }
        return std::fabs(mx - mn);
    };
    // The longer side serves as the span. With 500 cm, a limit of 300 and a deflection of 1.2 cm,
    // the allowance is 1.67 cm and the ratio 0.72. VDeformabilita ensures that the span is
    // positive.
    const double L = std::max(Estensione(0), Estensione(1));
    const double di = delta(ist), df = delta(fin);
    const auto& lim = DaGeXelpa.Lim;
    ci = di / (L / lim[VD_Istantanea]);
    // Both final ratios share the same deflection and differ only in their limit.
    cfn = df / (L / lim[VD_FinaleNetta]);
    cf = df / (L / lim[VD_Finale]);
}

bool TXelpa_Verifiche::CombinazioneResistenza(const TCombinazioneAsta& c) const
{
    if (!c.Attiva)
        return false;
    if (TipoUltimo(c.Tipo))
        return true;
    // Serviceability combinations enter the resistance checks only if their flag is set; kinds 2
    // and 5 share the first flag. Unlisted kinds are skipped.
    switch (c.Tipo) {
    case 2:
    case 5: return resistenza_[0];
    case 3: return resistenza_[1];
    case 4: return resistenza_[2];
    default: return false;
    }
}

std::vector<int> TXelpa_Verifiche::Combinazioni(int cmb) const
{
    std::vector<int> v;
    if (cmb > 0) {
        (void)Combinazione(cmb);
        v.push_back(cmb);
    } else {
        for (int k = 1; k <= NumCombinazioni(); ++k)
            v.push_back(k);
    }
    return v;
}

void TXelpa_Verifiche::VResistenzaSigma(int cmb)
{
    Nomina(RV_N[0], "Tensioni Normali X");
    Nomina(RV_N[1], "Tensioni Normali Y");
    for (int k : Combinazioni(cmb)) {
        if (!CombinazioneResistenza(Combinazione(k)))
            continue;
        for (int n = 0; n < static_cast<int>(Nodi.size()); ++n) {
            std::array<TRiepilogoVerifica, 2> s;
            VerificaTensoPressoFlessione(k, n, s);
            Unisci(RV_N[0], s[0]);
            Unisci(RV_N[1], s[1]);
        }
    }
}

void TXelpa_Verifiche::VResistenzaTau(int cmb)
{
    Nomina(RV_T[P_XY], "Taglio Torsione XY");
    Nomina(RV_T[P_XZ], "Taglio XZ");
    Nomina(RV_T[P_YZ], "Taglio YZ");
    Nomina(RV_R[0], "Rolling XZ");
    Nomina(RV_R[1], "Rolling YZ");
    for (int k : Combinazioni(cmb)) {
        if (!CombinazioneResistenza(Combinazione(k)))
            continue;
        for (int n = 0; n < static_cast<int>(Nodi.size()); ++n) {
            const int id = Nodi[static_cast<std::size_t>(n)].ID;
            // Floors skip the in-plane check, so that outcome keeps the state Nomina gave it.
            if (DaGeXelpa.IFunzElem != Xelpa_Solaio) {
                double c = TRiepilogoVerifica::Nessuno;
                VerificaTaglioTorsione(k, n, c);
                Offri(RV_T[P_XY], c, id, k, TVS_TaglioTorsione);
            }
            // Left unset on purpose of the call below, which assigns all four only for an active
            // combination; the CombinazioneResistenza filter above guarantees that.
            double tx, ty, rx, ry;
            VerificaTaglioFuoriPiano(k, n, tx, ty, rx, ry);
            Offri(RV_T[P_XZ], tx, id, k, TVS_TaglioFuoriPiano);
            Offri(RV_T[P_YZ], ty, id, k, TVS_TaglioFuoriPiano);
            Offri(RV_R[0], rx, id, k, TVS_Rolling);
            Offri(RV_R[1], ry, id, k, TVS_Rolling);
        }
    }
}

void TXelpa_Verifiche::VStabilita(int cmb)
{
    Nomina(RV_Stab[0], "Stabilità X");
    Nomina(RV_Stab[1], "Stabilità Y");
    if (DaGeXelpa.IFunzElem == Xelpa_Solaio)
        return;
    for (int k : Combinazioni(cmb)) {
        const auto& c = Combinazione(k);
        // Narrower than the resistance filter: kind 1 is left out here, and no flag can bring
        // serviceability kinds in.
        if (!c.Attiva || !(c.Tipo == 0 || c.Tipo == 6 || c.Tipo == 7 || c.Tipo == 10))
            continue;
        for (int n = 0; n < static_cast<int>(Nodi.size()); ++n) {
            std::array<TRiepilogoVerifica, 2> s;
            VerificaStabilita(k, n, s);
            for (std::size_t d = 0; d < 2; ++d)
                if (s[d].effettuata)
                    Unisci(RV_Stab[d], s[d]);
        }
    }
}

std::vector<TCombinazioneAsta> TXelpa_Verifiche::Crea_COMB_DEF(bool istantanea) const
{
    const double kdef = quarnet::TQORVA_Cl::KDef(classeServ_);
    std::vector<TCombinazioneAsta> v(comb_.size());
    for (std::size_t i = 0; i < comb_.size(); ++i) {
        const auto& c = comb_[i];
        // Maps the kind to its flag position, with -1 for kinds that get no deflection check. The
        // f >= 0 test must come before the indexing below.
        const int f = c.Tipo == 2 || c.Tipo == 5 ? 0 : c.Tipo == 3 ? 1 : c.Tipo == 4 ? 2 : -1;
        auto& d = v[i];
        d = c;
        d.Attiva = c.Attiva && f >= 0 && deformabilita_[static_cast<std::size_t>(f)];
        // The slot is emptied but not removed, so position k - 1 still belongs to combination k.
        if (!d.Attiva)
            d.Coeff.fill(0);
        if (istantanea || !d.Attiva)
            continue;
        for (std::size_t j = 0; j < d.Coeff.size(); ++j) {
            // Duration 0 marks a permanent action, and coefficients beyond the known actions are
            // treated alike. With k_def 0.6, a coefficient of 1 becomes 1.6 for these and 1.18 for
            // an action with ψ2 = 0.3.
            const double psi2 = j < azioni_.size() ? (azioni_[j].Durata == 0 ? 1.0 : azioni_[j].Psi2) : 1.0;
            d.Coeff[j] = static_cast<float>(d.Coeff[j] * (1 + psi2 * kdef));
        }
    }
    return v;
}

void TXelpa_Verifiche::VDeformabilita(int cmb)
{
    Nomina(RV_D[VD_Istantanea], "Deformabilità Istantanea");
    Nomina(RV_D[VD_FinaleNetta], "Deformabilità Finale Netta");
    Nomina(RV_D[VD_Finale], "Deformabilità Finale");
    if (DaGeXelpa.IFunzElem == Xelpa_Parete || Nodi.empty())
        return;
    // Guards the division by the span in VerificaDeformabilita.
    const double L = std::max(Estensione(0), Estensione(1));
    if (!(L > 0))
        return;
    const auto ist = Crea_COMB_DEF(true), fin = Crea_COMB_DEF(false);
    for (int k : Combinazioni(cmb)) {
        const auto& a = ist[static_cast<std::size_t>(k - 1)];
        const auto& b = fin[static_cast<std::size_t>(k - 1)];
        // Only the slots asked for a deflection check; a limit of 0 asks
        // for none.
        if (!a.Attiva)
            continue;
        double ci, cfn, cf;
        VerificaDeformabilita(k, a, b, ci, cfn, cf);
        const double c[3] = {ci, cfn, cf};
        // The deflection is a spread over the whole mesh, so the outcome is stored with node -1.
        for (int d = 0; d < 3; ++d)
            if (DaGeXelpa.Lim[static_cast<std::size_t>(d)] > 0)
                Offri(RV_D[static_cast<std::size_t>(d)], c[d], -1, k, TVS_Deformabilita);
    }
}

void TXelpa_Verifiche::VerificheTutte(int cmb)
{
    VerificheNonEffettuate();
    VResistenzaSigma(cmb);
    VResistenzaTau(cmb);
    VStabilita(cmb);
    VDeformabilita(cmb);
    // The single drivers do not set this flag, so EsitoVerifiche and CdUscita report nothing as
    // done until a full run or a load from a record.
    VerificaEs = true;
}

std::vector<const TRiepilogoVerifica*> TXelpa_Verifiche::Riepiloghi() const
{
    // This order fixes the order of the report lines. The overload below must list the same
    // outcomes in the same sequence.
    return {&RV_N[0], &RV_N[1], &RV_T[0], &RV_T[1], &RV_T[2], &RV_R[0],
            &RV_R[1], &RV_D[0], &RV_D[1], &RV_D[2], &RV_Stab[0], &RV_Stab[1]};
}

std::vector<TRiepilogoVerifica*> TXelpa_Verifiche::Riepiloghi()
{
    return {&RV_N[0], &RV_N[1], &RV_T[0], &RV_T[1], &RV_T[2], &RV_R[0],
            &RV_R[1], &RV_D[0], &RV_D[1], &RV_D[2], &RV_Stab[0], &RV_Stab[1]};
}

bool TXelpa_Verifiche::Superata(double u)
{
    // A NaN or infinite utilisation fails before the stored-record rule is asked.
    return std::isfinite(u) && checkdata::TXlam::TestVerifica(true, static_cast<float>(u));
}

bool TXelpa_Verifiche::QualcheVerificaEseguita() const
{
    for (const auto* r : Riepiloghi())
        if (r->effettuata)
            return true;
    return false;
}

bool TXelpa_Verifiche::EsitoVerifiche() const
{
    // Both conditions are needed: a full run sets VerificaEs even when every check was skipped,
    // and that must not count as a pass.
    if (!VerificaEs || !QualcheVerificaEseguita())
        return false;
    for (const auto* r : Riepiloghi())
        if (r->effettuata && !Superata(r->coefficiente_globale))
            return false;
    return true;
}

void TXelpa_Verifiche::CopiaInXlam(checkdata::TXlam& x) const
{
    // Copies only the outcomes; VerificaEs is not written and CaricaDaXlam sets it again.
    x.RVx = RV_N[0].Record();
    x.RVy = RV_N[1].Record();
    for (std::size_t k = 0; k < 3; ++k) {
        x.RV_T[k] = RV_T[k].Record();
        x.RV_D[k] = RV_D[k].Record();
    }
    for (std::size_t k = 0; k < 2; ++k)
        x.RV_R[k] = RV_R[k].Record();
    x.RV_StabX = RV_Stab[0].Record();
    x.RV_StabY = RV_Stab[1].Record();
}

void TXelpa_Verifiche::CaricaDaXlam(const checkdata::TXlam& x)
{
    RV_N[0] = TRiepilogoVerifica::DaRecord(x.RVx);
    RV_N[1] = TRiepilogoVerifica::DaRecord(x.RVy);
    for (std::size_t k = 0; k < 3; ++k) {
        RV_T[k] = TRiepilogoVerifica::DaRecord(x.RV_T[k]);
        RV_D[k] = TRiepilogoVerifica::DaRecord(x.RV_D[k]);
    }
    for (std::size_t k = 0; k < 2; ++k)
        RV_R[k] = TRiepilogoVerifica::DaRecord(x.RV_R[k]);
    RV_Stab[0] = TRiepilogoVerifica::DaRecord(x.RV_StabX);
    RV_Stab[1] = TRiepilogoVerifica::DaRecord(x.RV_StabY);
    // The verdict of a stored outcome is that of its utilisation.
    for (auto* r : Riepiloghi())
        r->esito = r->effettuata && Superata(r->coefficiente_globale);
    VerificaEs = true;
}

bool TXelpa_Verifiche::CdUscita(std::vector<std::string>& righe) const
{
    if (!VerificaEs || !QualcheVerificaEseguita()) {
        righe.push_back("VERIFICHE NON EFFETTUATE.");
        return false;
    }
    bool ok = true;
    // Adds one line per failed outcome, then a closing line. When everything passes, righe is left
    // unchanged and only the return value tells.
    for (const auto* r : Riepiloghi())
        if (r->effettuata && !Superata(r->coefficiente_globale)) {
            righe.push_back("Verifica di " + r->nome + " FALLITA.");
            ok = false;
        }
    if (!ok)
        righe.push_back("- VERIFICHE EFFETTUATE CON ESITO NEGATIVO -");
    return ok;
}

} // namespace xelpa
