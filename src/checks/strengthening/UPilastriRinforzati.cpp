/*
 * Prepares strengthened columns for the capacity checks and finds the ultimate chord rotation of
 * confined ends. A concrete jacket becomes one larger section with equivalent bars, and steel
 * strips and angles become confined materials and extra bars at each station. For wrapped ends the
 * plain rotation walk runs first, then their entries are recomputed with the empirical formula and
 * the confinement terms. The cut for a concrete jacket comes last, on finished results, because it
 * rebuilds the ratios and the outcome. The functions share no state; data passes through arguments
 * and results.
 */
#include "checks/strengthening/UPilastriRinforzati.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "checkdata/strengthening/USezioniRinforzate.h"
#include "checks/strengthening/USezioneConsolidataCA.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor2/Consolidamento.h"

namespace checks {

std::vector<TBarraRinforzoTrave> BarreSezioneConsolidata(const vantor2::Consolidamento_Record& r, double B, double H,
                                                         double cop, double copArmInterna)
{
    // The section detail's own layout, moved to the existing centre.
    auto g = GeometriaSezioneConsolidataRett(r, static_cast<float>(B), static_cast<float>(H), static_cast<float>(cop),
                                             static_cast<float>(copArmInterna));
    for (auto& x : g.Lista.Barre) {
        // The layout is measured from the existing section's corner, so half of the existing size
        // is taken off, not half of the enlarged one: for 30 × 50 a bar at (-4, 54) goes to (-19,
        // 29).
        x.X = static_cast<float>(x.X - B / 2);
        x.Y = static_cast<float>(x.Y - H / 2);
    }
    // The list is a member of g, which a plain return would copy; the move hands its storage over.
    return std::move(g.Lista.Barre);
}

TPilastroIncamiciatoCA SezionePilastroIncamiciato(const quarnet::TSezioneNew& esistente, double B, double H,
                                                  double ab, double aa, const std::vector<TBarraRinforzoTrave>& barre,
                                                  double rapportoAcciaio, double fcEsistente, double fcCamicia)
{
    TPilastroIncamiciatoCA out;
    // The negated comparisons also turn away NaN. The early return comes before Valido is set, and
    // the caller must test that flag before using the section.
    if (!(B > 0) || !(H > 0) || !(ab >= 0) || !(aa >= 0) || !(ab > 0 || aa > 0) || !(rapportoAcciaio > 0))
        return out;
    out.B = B + 2 * ab;
    out.H = H + 2 * aa;
    quarnet::TPoligonoSezione p;
    const float x = static_cast<float>(out.B / 2), y = static_cast<float>(out.H / 2);
    p.Vertici = {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
    out.Sezione.Poligoni.push_back(p);
    // The existing bars are taken unchanged, so their coordinates must already be about the
    // centre, like the new outline.
    out.Sezione.Ferri = esistente.Ferri;
    for (const auto& b : barre) {
        if (!(b.Area > 0))
            continue;
        // The diameter whose area in the existing steel carries the bar's force.
        const double d = std::sqrt(4 * rapportoAcciaio * b.Area / std::numbers::pi) * 10;
        // The whole-millimetre value has to fit a byte, hence the clamp, while the float keeps the
        // exact diameter: 2.01 cm² at a steel ratio of 1.2 gives 17.5 mm, stored as 18 and 17.5.
        out.Sezione.Ferri.push_back(
            {b.X, b.Y, static_cast<uint8_t>(std::clamp(std::lround(d), 0L, 255L)), static_cast<float>(d)});
    }
    const double aE = B * H, aT = out.B * out.H;
    // Mean strength weighted by area: a 30 × 50 column at 200 with 10 cm of jacket at 300 on each
    // side gives (200·1500 + 300·2000)/3500 = 257.
    out.fc = (fcEsistente * aE + fcCamicia * (aT - aE)) / aT;
    out.Valido = out.fc > 0;
    return out;
}

// Strength and ultimate strain are raised independently and never lowered; the strain arrives per
// mille, so 5 becomes 0.005 and replaces a base of 0.0035.
quarnet::TMaterialiSLU MaterialiConfinati(const quarnet::TMaterialiSLU& base, double fccd, double eccuPerMille)
{
    quarnet::TMaterialiSLU m = base;
    if (fccd > base.fcd)
        m.fcd = fccd;
    if (eccuPerMille / 1000 > base.eps_cu)
        m.eps_cu = eccuPerMille / 1000;
    return m;
}

// With `ultima` set the capacity is θu and stays whole, and only θy and the moment are cut. The
// outcome is rebuilt from the ratios. Each call multiplies again, so it must run once per result.
void RiduciCapacitaCorda(TVerCapCorda& r, double k, bool ultima)
{
    r.Verificata = true;
    for (auto& estremo : r.Voci)
        for (auto& v : estremo) {
            if (v.Combinazione <= 0)
                continue;
            if (!ultima)
                v.Capacita *= k;
            v.ThetaY *= k;
            v.Momento *= k;
            // Without a demand the earlier ratio stands. A yield capacity of 0.010 cut by 0.9
            // against a demand of 0.0095 gives 0.947 and fails the member.
            if (v.Domanda > 0)
                v.Rapporto = std::min(10000.0, v.Capacita / v.Domanda);
            if (v.Rapporto < 1)
                r.Verificata = false;
        }
}

void ParametriCamiciaAcciaioRotazione(const TConfinamentoAcciaioRotazione& c, double& alfa, double& rho,
                                      double& fyMPa)
{
    // Unusable input leaves all three at 0, which means no confinement from the steel.
    alfa = rho = fyMPa = 0;
    const double b = c.b, h = c.Circolare ? c.b : c.h;
    if (!(b > 0) || !(h > 0) || !(c.t > 0) || !(c.fy > 0) || !std::isfinite(b + h + c.t + c.fy))
        return;
    double an = 1, as = 1, quota = 1;
    if (!c.Circolare) {
        const double R = std::clamp(c.RaggioSpigolo, 0.0, std::min(b, h) / 2);
        // Share of the section confined between the rounded corners: 30 × 50 with a radius of 2
        // gives 1 − (26² + 46²)/4500 = 0.38.
        an = std::max(0.0, 1 - (std::pow(b - 2 * R, 2) + std::pow(h - 2 * R, 2)) / (3 * b * h));
    }
    // Pitch and width both 0 mean a continuous jacket, with factors of 1; only one of them given
    // is refused. Straps 10 wide every 30 on 30 × 50 leave a gap of 20, so the factor along the
    // height is 0.667·0.8 = 0.533 and the steel counts for one third.
    if (c.Passo > 0 || c.Larghezza > 0) {
        if (!(c.Passo > 0) || !(c.Larghezza > 0))
            return;
        const double gap = std::max(0.0, c.Passo - c.Larghezza);
        as = std::max(0.0, 1 - gap / (2 * b)) * std::max(0.0, 1 - gap / (2 * h));
        quota = std::min(1.0, c.Larghezza / c.Passo);
    }
    alfa = an * as;
    rho = 2 * c.t / b * quota;
    fyMPa = c.fy / 10;
}

bool SezioniPilastroNastri(const checkdata::TRinforzoAsta& r, const std::vector<double>& P, double b, double h,
                           const quarnet::TSezioneNew& sez, const quarnet::TMaterialiSLU& base, double fyAcciaio,
                           double f2Acciaio, double altezzaLibera, TPilastroNastriCA& out)
{
    out = {};
    if (r.Tipo() != 6 || !(b > 0) || !(h > 0) || !(fyAcciaio > 0) || !(f2Acciaio > 0) || !(base.fyd > 0) ||
        !(base.fcd > 0))
        return false;
    checkdata::TDatiNastriCAM d;
    d.fc = base.fcd;
    d.ecu = base.eps_cu * 1000;
    d.fBarre = base.fyd;
    d.fyAcciaio = fyAcciaio;
    d.f2Acciaio = f2Acciaio;
    d.Confinamento = true;
    checkdata::TInfoTipoTrave info;
    info.Valori[0] = info.Valori[4] = static_cast<float>(b);
    info.Valori[2] = static_cast<float>(h);
    // Every station starts from the plain material and section, so one that gains nothing keeps
    // them and both vectors stay aligned with P.
    out.Materiali.assign(P.size(), base);
    out.Sezioni.assign(P.size(), sez);
    bool applicato = false;
    for (std::size_t k = 0; k < P.size(); ++k) {
        checkdata::TSezioneRinforzataPilastro sr;
        checkdata::TBarreEquivalentiRinforzo eq;
        checkdata::CalcolaSezioneRinforzataPilastroNastri(r, P[k], info, d, altezzaLibera, sr, eq);
        // The small margin keeps a strength equal to the base, apart from rounding, from counting
        // as confinement.
        if (sr.Resistenza > base.fcd * (1 + 1e-6)) {
            out.Materiali[k] = MaterialiConfinati(base, sr.Resistenza, sr.DeformazioneUltima * 1000);
            applicato = true;
        }
        for (int i = 0; i < eq.Num; ++i) {
            const auto& e = eq.Barre[i];
            if (!(e.valore > 0) || !std::isfinite(e.valore))
                continue;
            // The diameter (mm) whose area is the angle's equivalent area.
            const double diam = std::sqrt(4 * double(e.valore) / std::numbers::pi) * 10;
            out.Sezioni[k].Ferri.push_back(
                {e.x, e.y, static_cast<uint8_t>(std::clamp(std::lround(diam), 1L, 255L)), static_cast<float>(diam)});
            applicato = true;
        }
    }
    // When no station gained anything the plain copies are dropped too, so a false return leaves
    // nothing to index.
    if (!applicato)
        out = {};
    return applicato;
}

// Sorts the bars by angle about their centroid and adds the squared distances between neighbours,
// closing the loop from last to first. Four corner bars at 24 × 44 give 2·(24² + 44²) = 5024.
double SommaQuadratiInterassi(const quarnet::TvetFerri& barre)
{
    if (barre.size() < 2)
        return 0;
    double xc = 0, yc = 0;
    for (const auto& f : barre)
        xc += f.X / double(barre.size()), yc += f.Y / double(barre.size());
    std::vector<std::pair<double, std::size_t>> ordine;
    for (std::size_t i = 0; i < barre.size(); ++i)
        ordine.push_back({std::atan2(barre[i].Y - yc, barre[i].X - xc), i});
    std::sort(ordine.begin(), ordine.end());
    double s = 0;
    for (std::size_t i = 0; i < ordine.size(); ++i) {
        const auto& a = barre[ordine[i].second];
        const auto& b = barre[ordine[(i + 1) % ordine.size()].second];
        s += std::pow(double(a.X) - b.X, 2) + std::pow(double(a.Y) - b.Y, 2);
    }
    return s;
}

TVerCapCorda VerificaRotazioneUltimaPilastroFasciato(const TPilastroFasciatoCA& p)
{
    const TMembroCorda& m = p.Membro;
    TVerCapCorda r = VerificaRotazioneUltimaPilastro(m);
    // The plain walk's outcome counts only for the plain ends.
    r.Verificata = true;
    for (int e = 0; e < 2; ++e) {
        const TEstremoCorda& est = m.Estremi[std::size_t(e)];
        const TFasciaturaEstremoCA& fe = p.Estremi[std::size_t(e)];
        for (int piano = 0; piano < 2; ++piano) {
            TVoceCapacitaCorda& v = r.Voci[std::size_t(e)][std::size_t(piano)];
            if (!fe.Presente) {
                if (v.Rapporto < 1)
                    r.Verificata = false;
                continue;
            }
            // The entry still holds the plain walk's result; it is cleared so that only the
            // confined combinations fill it.
            v = TVoceCapacitaCorda{};
            // The second plane turns the section and swaps b and h with it, so the formulas below
            // see the same bending direction in both planes.
            const quarnet::TSezioneNew sez = piano == 0 ? est.Sezione : SezioneRuotataCorda(est.Sezione);
            const double b = piano == 0 ? m.b : m.h, h = piano == 0 ? m.h : m.b;
            TRotazioneUltimaEmpirica d;
            // A circle of diameter b: the whole of it confined (no corner
            // to round), its own area.
            if (fe.Acciaio) {
                TConfinamentoAcciaioRotazione c = fe.Camicia;
                c.b = b;
                c.h = h;
                c.Circolare = c.Circolare || m.Circolare;
                ParametriCamiciaAcciaioRotazione(c, d.alfaF, d.rhoF, d.ffe);
            } else {
                TFasciaturaRotazione f = fe.Fascia;
                f.b = b;
                f.h = h;
                if (m.Circolare)
                    f.RaggioSpigolo = b / 2;
                ParametriFasciaturaRotazione(f, d.alfaF, d.rhoF, d.ffe);
            }
            const double fc = est.Materiali.fc, fy = est.Materiali.fy;
            const double Ac = m.Circolare ? std::numbers::pi * b * b / 4 : b * h;
            d.fc = fc / 10;
            d.h = h;
            d.fyw = p.fyw / 10;
            d.gammaEl = m.Opzioni.GammaEl ? 1.5 : 1.0;
            const double s = m.Opzioni.Passo, b0 = b - 2 * p.Copriferro, h0 = h - 2 * p.Copriferro;
            if (s > 0 && b0 > 0 && h0 > 0 && m.Circolare) {
                // Circular hoops (EN 1998-1 5.4.3.2.2(8)): α = (1 − s/2D0)²,
                // the hoop's two legs across the plane over the diameter.
                const double Asx = 2 * std::numbers::pi * std::pow(m.Opzioni.DiamStaffa / 10, 2) / 4;
                // With D = 40, cover 3 and pitch 15 the confined diameter is 34 and α = (1 −
                // 15/68)² = 0.61.
                d.alfa = std::pow(std::max(0.0, 1 - s / (2 * b0)), 2);
                d.rhoSx = Asx / (b * s);
            } else if (s > 0 && b0 > 0 && h0 > 0) {
                const double Asx = p.Bracci[std::size_t(piano)] * std::numbers::pi *
                                   std::pow(m.Opzioni.DiamStaffa / 10, 2) / 4;
                const double sb = SommaQuadratiInterassi(sez.Ferri);
                // For 30 × 50 with cover 3, pitch 15 and four corner bars (sum 5024):
                // 0.6875·0.830·0.207 = 0.118.
                d.alfa = std::max(0.0, (1 - s / (2 * b0)) * (1 - s / (2 * h0)) * (1 - sb / (6 * b0 * h0)));
                d.rhoSx = Asx / (b * s);
            }
            for (std::size_t k = 0; k < est.Combinazioni.size(); ++k) {
                const TCombinazioneCorda& c = est.Combinazioni[k];
                const double M = piano == 0 ? c.M1 : c.M2, Lv = piano == 0 ? c.Lv1 : c.Lv2;
                const double delta = piano == 0 ? c.Delta1 : c.Delta2;
                TEsitoRotazioneCorda es;
                es.Empirica = true;
                if (Lv > 1 && Ac > 0 && fc > 0) {
                    double AsC = 0, AsT = 0;
                    // The sign of M decides which bars are in tension, so the two areas are found
                    // again for each combination.
                    AreeArmatureTeseCompresse(CopiaBarreSezione(sez, M), M, AsC, AsT);
                    // Compression is positive here; a column in tension enters with ν = 0.
                    d.nu = c.N > 0 ? c.N / (Ac * fc) : 0.0;
                    d.omega = AsT * fy / (Ac * fc);
                    d.omegaP = AsC * fy / (Ac * fc);
                    d.Lv = Lv;
                    double t = RotazioneUltimaEmpiricaBase(d);
                    // The two reductions multiply: without seismic detailing and at the
                    // life-safety state θu keeps 0.85·0.75 = 0.6375 of its value.
                    if (!m.Opzioni.R2)
                        t *= 0.85;
                    if (m.Opzioni.R1)
                        t *= 0.75;
                    es.ThetaU = t;
                    // The displacement was formed as rotation times shear span, so this division
                    // gives the rotation demand back.
                    es.Domanda = std::abs(delta / Lv);
                    es.Rapporto = es.Domanda > 1e-14 ? t / es.Domanda : 10000.0;
                    es.Verificata = es.Domanda <= t;
                } else {
                    // No shear span: nothing to compare, as the plain walk.
                    es.ThetaU = 1e-6;
                }
                AggiornaVoceCorda(v, es, est.NumeroSezione, int(k), c.N, M, Lv, true, r.Verificata);
            }
            // A tiny demand can give a huge ratio, so it is held to the same 10000 that stands for
            // no demand.
            v.Rapporto = std::min(10000.0, v.Rapporto);
        }
    }
    return r;
}

} // namespace checks
