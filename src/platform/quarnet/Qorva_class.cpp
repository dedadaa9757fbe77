#include "platform/quarnet/Qorva_class.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/quarnet/Verifiche_comuni.h"
#include "platform/vantor/Codifica.h"
#include "platform/vantor/Errori.h"

namespace quarnet {

namespace {
// Shear: the crack factor of EN 1995-1-1 6.1.7(2); bending: km of 6.1.6(2)
// for rectangular sections.
constexpr double Kcr = 0.67;
constexpr double Km = 0.7;
} // namespace

TMatLegno TMatLegno::DaImmagine(const WdT_MatWood& img)
{
    TMatLegno m;
    m.Codice = img.Get<uint8_t>(0);
    const std::size_t n = std::min<std::size_t>(img.Get<uint8_t>(1), 30);
    std::string a;
    for (std::size_t i = 0; i < n; ++i)
        a += static_cast<char>(img.Get<uint8_t>(2 + i));
    m.Nome = vantor::AnsiToUtf8(a);
    m.Lamellare = img.GetBoolean(33);
    m.GammaM = img.Get<float>(34);
    m.GammaMFragile = img.Get<float>(TMatLegno::OffGammaMFragile);
    float* v[12] = {&m.fmk, &m.ft0k, &m.ft90k, &m.fc0k, &m.fc90k, &m.fvk,
                    &m.E0mean, &m.E005, &m.E90mean, &m.Gmean, &m.rhok, &m.rhomean};
    for (std::size_t i = 0; i < 12; ++i)
        *v[i] = img.Get<float>(38 + 4 * i);
    return m;
}

TQORVA_Cl::TQORVA_Cl(int /*tipo*/) {}

void TQORVA_Cl::InizializzaStruttura(float l, float betaY, float betaZ, float, float, float, float r7,
                                     uint8_t classeServizio, bool lamellare)
{
    gen_ = TQORVA_DatiGenerali{};
    mat_ = TMatLegno{};
    matImg_.Azzera();
    sez_ = TQORVA_Sezione{};
    def_ = TQORVA_DatiDEFo{};
    ovrum_.Azzera();
    sezioni_.clear();
    stati_.clear();
    azioni_.assign(MaxAzioniBase, TAzioneBaseAsta{});
    comb_.assign(MaxCombinazioni, TCombinazioneCarico{});
    lunghezza_ = l;
    gen_.BetaY = betaY > 0 ? betaY : 1.0;
    gen_.BetaZ = betaZ > 0 ? betaZ : 1.0;
    gen_.ClasseServizio = classeServizio >= 1 && classeServizio <= 3 ? classeServizio : 1;
    mat_.Lamellare = lamellare;
    def_.Controfreccia = static_cast<int32_t>(r7);
}

void TQORVA_Cl::SetMatLegno(const WdT_MatWood& m)
{
    matImg_ = m;
    mat_ = TMatLegno::DaImmagine(m);
}

void TQORVA_Cl::SetDatiGEN(const TQORVA_DatiGenerali& d)
{
    if (d.ClasseServizio < 1 || d.ClasseServizio > 3)
        throw vantor::ERangeError("classe di servizio " + std::to_string(d.ClasseServizio));
    gen_ = d;
}

void TQORVA_Cl::SetClasse(const TQORVA_Geometria& g, const TQORVA_Azioni& a)
{
    SetGeom(g);
    SetAzioniBase(a);
    for (int j = 0; j < NumSezioni() && static_cast<std::size_t>(j) < a.StatiSez.size(); ++j)
        SetAzioniSuSez(j, a.StatiSez[static_cast<std::size_t>(j)]);
    SetCombCarico(a);
}

double TQORVA_Cl::KMod(int cs, int durata)
{
    static const double t[3][5] = {{0.60, 0.70, 0.80, 0.90, 1.10},
                                   {0.60, 0.70, 0.80, 0.90, 1.10},
                                   {0.50, 0.55, 0.65, 0.70, 0.90}};
    if (cs < 1 || cs > 3 || durata < 0 || durata > 4)
        throw vantor::ERangeError("classe di servizio " + std::to_string(cs) + " o di durata " + std::to_string(durata));
    return t[cs - 1][durata];
}

double TQORVA_Cl::KDef(int cs)
{
    static const double t[3] = {0.60, 0.80, 2.00};
    if (cs < 1 || cs > 3)
        throw vantor::ERangeError("classe di servizio " + std::to_string(cs));
    return t[cs - 1];
}

double TQORVA_Cl::GammaM() const
{
    // A timber of an existing building carries the factors of its
    // assessment, worked out for the chosen code: they hold as they are.
    if (mat_.GammaMFragile >= 1.0f && mat_.GammaM >= 1.0f)
        return mat_.GammaM;
    if (gen_.NormaQorva() == TNormaQorva::Eurocodice5)
        return mat_.Lamellare ? 1.25 : 1.30;
    if (mat_.GammaM >= 1.0f)
        return mat_.GammaM;
    return mat_.Lamellare ? 1.45 : 1.50;
}

double GammaMCombinazioneLegno(uint8_t tipo, double gammaM)
{
    return tipo == INV_ECC ? 1.0 : gammaM;
}

double TQORVA_Cl::GammaMFragile() const
{
    if (!(mat_.GammaMFragile >= 1.0f))
        return GammaM();
    return mat_.GammaMFragile;
}

double TQORVA_Cl::Kh(double h) const
{
    if (!(h > 0))
        return 1.0;
    if (mat_.Lamellare)
        return h < 600 ? std::min(std::pow(600.0 / h, 0.1), 1.1) : 1.0;
    if (mat_.rhok > 700)
        return 1.0;
    return h < 150 ? std::min(std::pow(150.0 / h, 0.2), 1.3) : 1.0;
}

double TQORVA_Cl::Kc(double lr) const
{
    if (lr <= 0.3)
        return 1.0;
    const double bc = mat_.Lamellare ? 0.1 : 0.2;
    const double k = 0.5 * (1 + bc * (lr - 0.3) + lr * lr);
    return std::min(1.0, 1.0 / (k + std::sqrt(k * k - lr * lr)));
}

double TQORVA_Cl::KCrit(double l)
{
    if (l <= 0.75)
        return 1.0;
    if (l <= 1.4)
        return 1.56 - 0.75 * l;
    return 1.0 / (l * l);
}

double TQORVA_Cl::LambdaRelM(double lef) const
{
    if (!(lef > 0))
        return 0;
    // Bending about the strong axis of the rectangle; the section turns its
    // depth to the larger side.
    const double h = std::max(sez_.h(), sez_.b()), b = std::min(sez_.h(), sez_.b());
    const double Iz = h * b * b * b / 12;
    const double r = b / h;
    const double Itor = (1.0 / 3.0 - 0.21 * r * (1 - std::pow(r, 4) / 12)) * h * b * b * b;
    const double G005 = mat_.E0mean > 0 ? mat_.Gmean * mat_.E005 / mat_.E0mean : 0;
    const double Wy = b * h * h / 6;
    const double sCrit = Pi * std::sqrt(mat_.E005 * Iz * G005 * Itor) / (lef * Wy);
    return sCrit > 0 ? std::sqrt(mat_.fmk / sCrit) : 1e9;
}

double TQORVA_Cl::LunghezzaEfficaceSvergolamento(double l, double h, TAppoggioSvergolamento appoggio,
                                                  TCaricoSvergolamento carico, TLemboCarico lembo)
{
    using C = TCaricoSvergolamento;
    // EN 1995-1-1 Table 6.1: lef / l.
    double k;
    if (appoggio == TAppoggioSvergolamento::Appoggiata)
        k = carico == C::Distribuito ? 0.9 : carico == C::Concentrato ? 0.8 : 1.0;
    else
        k = carico == C::Distribuito ? 0.5 : 0.8;
    double lef = k * l;
    // The table holds for a load at the centroid (its note): a load above it
    // drives the twist, one below holds it back. End moments alone have no
    // point of application.
    if (carico != C::MomentoCostante) {
        if (lembo == TLemboCarico::Compresso)
            lef += 2 * h;
        else if (lembo == TLemboCarico::Teso)
            lef -= 0.5 * h;
    }
    return std::max(lef, 0.0);
}

TCaricoSvergolamento TQORVA_Cl::CaricoSvergolamento(int c) const
{
    using C = TCaricoSvergolamento;
    const int n = NumSezioni();
    if (n < 2)
        return C::NonRiconosciuto;
    // A corner of a seismic box whose modal part bends the member: each
    // section's moment may take either sense (the modal response keeps no
    // sign), so the diagram has no shape of the table.
    if (comb_.at(static_cast<std::size_t>(c)).Angolo != 0)
        for (int j = 0; j < n; ++j) {
            const auto s = SensiScatola(j, c);
            if (s[0].My() != s[1].My())
                return C::NonRiconosciuto;
        }
    const double x0 = Ascissa(0), l = Ascissa(n - 1) - x0;
    if (!(l > 0))
        return C::NonRiconosciuto;
    std::vector<double> xi(static_cast<std::size_t>(n)), m(xi.size());
    double mMax = 0;
    std::size_t jMax = 0;
    for (std::size_t j = 0; j < xi.size(); ++j) {
        xi[j] = (Ascissa(static_cast<int>(j)) - x0) / l;
        m[j] = SollecitazioneComb(static_cast<int>(j), c).My();
        if (std::abs(m[j]) > mMax)
            mMax = std::abs(m[j]), jMax = j;
    }
    if (mMax == 0)
        return C::MomentoCostante;
    // The diagram with its peak at +1; a shape fits within 5% of the peak.
    const double segno = m[jMax] > 0 ? 1.0 : -1.0;
    for (double& v : m)
        v *= segno / mMax;
    constexpr double Tol = 0.05;
    const double mi = m.front(), mf = m.back();
    // Largest gap between the diagram and a·f + b·g, with a, b ≥ 0 the least
    // squares fit (g absent: b = 0); infinite when no such fit exists.
    auto scarto = [&](const auto& f, const auto& g, bool due) {
        double ff = 0, gg = 0, fg = 0, fm = 0, gm = 0;
        for (std::size_t j = 0; j < m.size(); ++j) {
            const double a = f(xi[j]), b = g(xi[j]);
            ff += a * a, gg += b * b, fg += a * b, fm += a * m[j], gm += b * m[j];
        }
        double a = 0, b = 0;
        if (!due) {
            a = ff > 0 ? fm / ff : 0;
        } else {
            const double det = ff * gg - fg * fg;
            if (!(det > 1e-9 * ff * gg))
                return HUGE_VAL;
            a = (fm * gg - gm * fg) / det;
            b = (gm * ff - fm * fg) / det;
        }
        if (a < 0 || b < 0)
            return HUGE_VAL;
        double r = 0;
        for (std::size_t j = 0; j < m.size(); ++j)
            r = std::max(r, std::abs(m[j] - a * f(xi[j]) - (due ? b * g(xi[j]) : 0.0)));
        return r;
    };
    const auto zero = [](double) { return 0.0; };
    if (!gen_.Mensola) {
        // Straight between the ends: end moments, no load along the span.
        bool lineare = true;
        for (std::size_t j = 0; j < m.size(); ++j)
            lineare = lineare && std::abs(m[j] - (mi + (mf - mi) * xi[j])) <= Tol;
        if (lineare)
            return C::MomentoCostante;
        // Table 6.1 knows the span between supports free of moment.
        if (std::abs(mi) > Tol || std::abs(mf) > Tol)
            return C::NonRiconosciuto;
        const auto parabola = [](double x) { return 4 * x * (1 - x); };
        const auto triangolo = [](double x) { return 1 - std::abs(2 * x - 1); };
        const double rP = scarto(parabola, zero, false), rT = scarto(triangolo, zero, false);
        if (rT <= Tol && rP > Tol)
            return C::Concentrato;
        // Sections that cannot tell the two shapes apart take the uniform
        // load, the longer length; so does a force at midspan on a uniform
        // load, which lies between the two lines.
        if (rP <= Tol || scarto(parabola, triangolo, true) <= Tol)
            return C::Distribuito;
        return C::NonRiconosciuto;
    }
    // A cantilever: the free end is the end without moment.
    const bool liberoInizio = std::abs(mi) <= Tol, liberoFine = std::abs(mf) <= Tol;
    if (liberoInizio == liberoFine)
        return C::NonRiconosciuto;
    const auto dalLibero = [liberoInizio](double x) { return liberoInizio ? x : 1 - x; };
    const auto quadrato = [&](double x) { return std::pow(dalLibero(x), 2); };
    const double rQ = scarto(quadrato, zero, false), rT = scarto(dalLibero, zero, false);
    if (rQ <= Tol && rT > Tol)
        return C::Distribuito;
    return rT <= Tol ? C::Concentrato : C::NonRiconosciuto;
}

void TQORVA_Cl::Crea_COMB_DEF(std::vector<int>& rare, std::vector<int>& qp) const
{
    rare.clear();
    qp.clear();
    for (int c = 0; c < NumCombinazioni(); ++c) {
        const auto t = comb_[static_cast<std::size_t>(c)].Tipo;
        if (t == 2 || t == 5)
            rare.push_back(c);
        else if (t == 4)
            qp.push_back(c);
    }
}

void TQORVA_Cl::Design_TIMBER(bool flessione, bool taglio, TQORVA_Result_Verifiche& out, bool stabilita,
                              bool deformabilita, bool relazione)
{
    using O = TQORVA_OffsetOutput;
    out.Azzera();
    ovrum_.Azzera();
    const double b = sez_.b(), h = sez_.h(), L = lunghezza_;
    if (!(b > 0 && h > 0) || mat_.fmk <= 0 || mat_.fc0k <= 0 || mat_.fvk <= 0 || mat_.E005 <= 0 || NumSezioni() == 0) {
        out.SetCompletata(false);
        out.SetEsito(EsitoQorvaDatiNonValidi);
        return;
    }
    const double gM = GammaM(), gMF = GammaMFragile();
    const double A = b * h, Wy = b * h * h / 6, Wz = h * b * b / 6;
    const double khy = Kh(h), khz = Kh(b), kht = Kh(std::max(b, h));
    const double iy = h / std::sqrt(12.0), iz = b / std::sqrt(12.0);
    double lrY, lrZ;
    if (gen_.TipoStab == 2 && gen_.ValoreCritico > 0) {
        lrY = lrZ = std::sqrt(A * mat_.fc0k / (gen_.ValoreCritico * DaN_N) * mat_.E0mean / mat_.E005);
    } else {
        const double s = std::sqrt(mat_.fc0k / mat_.E005) / Pi;
        lrY = gen_.BetaY * L / iy * s;
        lrZ = gen_.BetaZ * L / iz * s;
    }
    const double kcy = Kc(lrY), kcz = Kc(lrZ);
    // kcrit of a combination: its effective length from its own moment
    // diagram, the load on the compression edge (the input holds no load
    // position). A column (function 2) is not checked for it.
    const auto appoggio = gen_.Mensola ? TAppoggioSvergolamento::Mensola : TAppoggioSvergolamento::Appoggiata;
    auto kcritDi = [&](int c) {
        if (gen_.Funzione == 2)
            return 1.0;
        const double lef = LunghezzaEfficaceSvergolamento(L, std::max(b, h), appoggio, CaricoSvergolamento(c),
                                                          TLemboCarico::Compresso);
        return KCrit(LambdaRelM(lef));
    };
    double kcritG = 1, kcritMin = 1;
    // Torsion of the rectangle (6.1.8): τ = Mt / (α h b²) with h >= b.
    const double hh = std::max(b, h), bb = std::min(b, h);
    const double alfaT = 1.0 / (3.0 + 1.8 * bb / hh);
    const double kshape = std::min(1 + 0.15 * hh / bb, 2.0);

    double rFl = 0, rTa = 0, rSt = 0;
    int cFl = 0, sFl = 0, cTa = 0, cSt = 0;
    float kmodG = 0, fmdG = 0, smG = 0;
    bool ultime = false;
    const int nComb = NumCombinazioni();
    for (int c = 0; c < nComb; ++c) {
        const auto& cc = comb_[static_cast<std::size_t>(c)];
        if (!CombinazioneUltima(cc.Tipo))
            continue;
        ultime = true;
        const double kmod = KMod(gen_.ClasseServizio, cc.Durata);
        const double gMc = GammaMCombinazioneLegno(cc.Tipo, gM), gMFc = GammaMCombinazioneLegno(cc.Tipo, gMF);
        const double fmy = kmod * khy * mat_.fmk / gMc, fmz = kmod * khz * mat_.fmk / gMc;
        const double ft = kmod * kht * mat_.ft0k / gMc, fc = kmod * mat_.fc0k / gMc, fv = kmod * mat_.fvk / gMFc;
        const double kcrit = kcritDi(c);
        kcritMin = std::min(kcritMin, kcrit);
        for (int j = 0; j < NumSezioni(); ++j) {
            const auto s = SollecitazioneComb(j, c);
            const double N = s.N() * DaN_N;
            const double smy = std::abs(s.My() * DaNm_Nmm) / Wy, smz = std::abs(s.Mz() * DaNm_Nmm) / Wz;
            const double flex = std::max(smy / fmy + Km * smz / fmz, Km * smy / fmy + smz / fmz);
            if (flessione) {
                double r;
                if (N >= 0) {
                    r = N / A / ft + flex;
                } else {
                    const double sc = -N / A;
                    r = UtilizzoDaMoltiplicatore([&](double k) { return std::pow(k * sc / fc, 2) + k * flex; });
                }
                if (r > rFl)
                    rFl = r, cFl = c + 1, sFl = j + 1, kmodG = float(kmod), fmdG = float(fmy), smG = float(smy);
            }
            if (taglio) {
                const double V = std::hypot(s.Vy(), s.Vz()) * DaN_N;
                const double tv = 1.5 * V / (Kcr * A);
                const double tt = std::abs(s.Mt() * DaNm_Nmm) / (alfaT * hh * bb * bb);
                const double r = tt > 0 ? UtilizzoDaMoltiplicatore([&](double k) {
                    return k * tt / (kshape * fv) + std::pow(k * tv / fv, 2);
                })
                                        : tv / fv;
                if (r > rTa)
                    rTa = r, cTa = c + 1;
            }
            if (stabilita) {
                const double sc = N < 0 ? -N / A : 0;
                // A member that buckles (kc or kcrit below 1) fails without
                // ductility: its strengths take the brittle factor (the same
                // as the others but for an existing timber). Without a
                // reduction the line is the section's in bending and
                // compression, with their factor.
                const bool instabile = kcrit < 1 || (sc > 0 && std::min(kcy, kcz) < 1);
                const double gS = instabile ? gMFc : gMc;
                const double fmyS = kmod * khy * mat_.fmk / gS, fmzS = kmod * khz * mat_.fmk / gS,
                             fcS = kmod * mat_.fc0k / gS;
                double r = 0;
                if (sc > 0) {
                    r = std::max(sc / (kcy * fcS) + smy / fmyS + Km * smz / fmzS,
                                 sc / (kcz * fcS) + Km * smy / fmyS + smz / fmzS);
                    if (kcrit < 1)
                        r = std::max(r, UtilizzoDaMoltiplicatore([&](double k) {
                            return std::pow(k * smy / (kcrit * fmyS), 2) + k * sc / (kcz * fcS);
                        }));
                } else if (gen_.Funzione != 2) {
                    r = smy / (kcrit * fmyS);
                }
                if (r > rSt)
                    rSt = r, cSt = c + 1, kcritG = kcrit;
            }
        }
    }

    // Deflection: the combinations' displacements (cm × 100 -> mm).
    double rDe = 0, uIst = 0, uQp = 0;
    bool deEseguita = false;
    if (deformabilita && L > 0) {
        std::vector<int> rare, qp;
        Crea_COMB_DEF(rare, qp);
        auto freccia = [&](int c) {
            const auto& cc = comb_[static_cast<std::size_t>(c)];
            double d = 0;
            for (std::size_t a = 0; a < MaxAzioniBase; ++a)
                if (azioni_[a].Attiva)
                    d += cc.Coeff[a] * def_.Spostamenti[a];
            return std::abs(d) / 10.0;
        };
        for (int c : rare)
            uIst = std::max(uIst, freccia(c));
        for (int c : qp)
            uQp = std::max(uQp, freccia(c));
        const double uFin = uIst + KDef(gen_.ClasseServizio) * uQp;
        if (def_.Ui > 0 && !rare.empty())
            rDe = std::max(rDe, uIst / (L / def_.Ui)), deEseguita = true;
        if (def_.Uf > 0 && (!rare.empty() || !qp.empty()))
            rDe = std::max(rDe, uFin / (L / def_.Uf)), deEseguita = true;
        if (def_.Ufn > 0 && (!rare.empty() || !qp.empty()))
            rDe = std::max(rDe, std::max(0.0, uFin - def_.Controfreccia) / (L / def_.Ufn)), deEseguita = true;
        out.Set<float>(O::FrecciaIst, float(uIst));
        out.Set<float>(O::FrecciaFin, float(uFin));
    }

    out.SetBoolean(TQORVA_Result_Verifiche::OffFlessione, flessione && ultime);
    out.Set<float>(O::RapportoFlessione, float(rFl));
    out.Set<int16_t>(O::CombFlessione, int16_t(cFl));
    out.Set<int16_t>(O::SezFlessione, int16_t(sFl));
    out.Set<float>(O::Kmod, kmodG);
    out.Set<float>(O::Kh, float(khy));
    out.Set<float>(O::FmD, fmdG);
    out.Set<float>(O::SigmaM, smG);
    out.SetBoolean(TQORVA_Result_Verifiche::OffTaglio, taglio && ultime);
    out.Set<float>(O::RapportoTaglio, float(rTa));
    out.Set<int16_t>(O::CombTaglio, int16_t(cTa));
    out.SetBoolean(O::StabilitaEseguita, stabilita && ultime);
    out.Set<float>(O::RapportoStabilita, float(rSt));
    out.Set<float>(O::Kc_y, float(kcy));
    out.Set<float>(O::Kc_z, float(kcz));
    // The kcrit of the combination that governs stability, else the least.
    out.Set<float>(O::Kcrit, float(cSt > 0 ? kcritG : kcritMin));
    out.Set<int16_t>(O::CombStabilita, int16_t(cSt));
    out.SetBoolean(O::DeformabilitaEseguita, deEseguita);
    out.Set<float>(O::RapportoDeformabilita, float(rDe));
    const bool superata = rFl <= 1 && rTa <= 1 && rSt <= 1 && rDe <= 1;
    out.SetCompletata(true);
    out.SetEsito(superata ? EsitoQorvaSuperata : EsitoQorvaNonSuperata);
    if (relazione) {
        // Report range: cells of 12 bytes (maximum, minimum, count) for
        // bending, shear, stability and deflection.
        const double r[4] = {rFl, rTa, rSt, rDe};
        for (std::size_t i = 0; i < 4; ++i) {
            ovrum_.Set<float>(12 * i, float(r[i]));
            ovrum_.Set<float>(12 * i + 4, float(r[i]));
            ovrum_.Set<int32_t>(12 * i + 8, 1);
        }
    }
}

} // namespace quarnet
