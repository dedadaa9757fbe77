// The lintels of a concrete wall with openings: the least wall thickness
// and the largest tie spacing of the dissipative classes, a lintel's check
// (bending, shear, the diagonal bars of a short one) with the bars it
// designs or is given, and its section for the service checks, as the
// wall's own or from its formwork block. A part of the wall-with-openings
// check (UVerificaPareteAperture).
#include "checks/walls/UVerificaPareteAperture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <mutex>
#include <numbers>

#include "checks/members/UTraveAccoppiamento.h"
#include "checks/sections/USezioniPressoflessione.h"
#include "checks/walls/UVerificaPareteAperture_Comune.h"
#include "platform/quarnet/Ucalcoloslu2.h"

namespace checks {

namespace {

// The data code of a lintel whose section or materials cannot be checked
// (0 when they can): designed and found-bar lintels refuse alike.
uint8_t CodiceDatiTraveApert(const TDatiTraveAperture& d)
{
    if (!FinitoPositivoApert(d.b) || !FinitoPositivoApert(d.h) || !FinitoPositivoApert(d.Luce))
        return static_cast<uint8_t>(CodPareteCAGeometriaNulla);
    if (!FinitoPositivoApert(d.fck) || !FinitoPositivoApert(d.fcd) || !FinitoPositivoApert(d.fyd))
        return static_cast<uint8_t>(CodPareteCAMaterialeNullo);
    return 0;
}

// The lintel's resisting moment at the axial force N (compression
// positive) by the section engine: its b x h section (across b, along h)
// with n bars of phi at each face, their axes d from the other face. 0 when
// the engine finds no plane that carries N.
double MRdAssialeTraveApert(const TDatiTraveAperture& d, double dd, int n, uint8_t fi, double N, double M,
                            bool elastico)
{
    if (!(dd > 0 && dd < d.h) || n < 1 || fi == 0)
        return 0.0;
    quarnet::TSezioneNew sez;
    quarnet::TPoligonoSezione p;
    const float b = static_cast<float>(d.b), h = static_cast<float>(d.h);
    p.Vertici = {{0, 0}, {0, h}, {b, h}, {b, 0}};
    sez.Poligoni.push_back(p);
    const double cx = std::min(d.b / 2, d.Copriferro + d.FiStaffe / 10.0 + fi / 20.0);
    for (double y : {d.h - dd, dd})
        for (int i = 0; i < n; ++i) {
            quarnet::TFerroSezione f;
            f.X = static_cast<float>(n == 1 ? d.b / 2 : cx + (d.b - 2 * cx) * i / (n - 1));
            f.Y = static_cast<float>(y);
            f.DiamNom = fi;
            f.Diam = static_cast<float>(fi);
            sez.Ferri.push_back(f);
        }
    quarnet::TRisultatoFlessione r;
    if (elastico)
        Ver_FlexCompRetta_VEl(N, std::max(std::fabs(M), 1.0), {d.fcd, d.EpsC2, d.EpsCu, d.fyd, d.Es, d.EpsUd, 1.0},
                              sez, 1.0, r);
    else
        quarnet::VerSez_FlexCompRetta_B(N, std::max(std::fabs(M), 1.0), d.EpsC2, d.EpsCu, d.Es, d.EpsUd, d.fcd, d.fyd,
                                        1.0, sez, 1.0, false, r);
    if (r.Esito != quarnet::EsitoSezioneOk || !std::isfinite(r.MRd))
        return 0.0;
    return std::fabs(r.MRd);
}

// The capacity-design shear of a lintel end with n bars of fi at each face
// at depth dd: γRd (MRd,1 + MRd,2) / span, each end's MRd the largest of the
// lever arm's `mrdLeva` and the section's ultimate moment at either of that
// end's axial forces (s for this end, the data's NAltroEstremo for the
// other, both on these bars). The shear that brings both ends to their
// resisting moments is as large as the moments they can develop, so the
// ultimate planes are taken whatever the wall's class, and a compression,
// which raises them well above As fyd 0.9 d, is credited here where the
// bending check leaves it out (NTC 2018 §7.4.4.1.1 with the axial force's
// moments of §7.4.4.2.1; EN 1998-1 5.4.2.2, 5.5.2.1).
double TaglioGerarchiaTraveApert(const TDatiTraveAperture& d, const TSollTraveAperture& s, double dd, int n,
                                 uint8_t fi, double M, double mrdLeva)
{
    auto estremo = [&](double Na, double Nb) {
        double m = mrdLeva;
        for (double N : {Na, Nb})
            m = std::max(m, MRdAssialeTraveApert(d, dd, n, fi, N, M, false));
        return m;
    };
    return d.GammaRd * (estremo(s.N1, s.N2) + estremo(d.NAltroEstremo1, d.NAltroEstremo2)) / d.Luce;
}

} // namespace

double SpessoreMinimoPareteAperture(vantor::TNormativa normativa, char classe, double hs, bool diagonali)
{
    if (!DissipativaApert(classe))
        return 0.0;
    double t = std::max(15.0, std::isfinite(hs) && hs > 0 ? hs / 20.0 : 0.0);
    if (diagonali && normativa != vantor::TNormativa::Eurocodici)
        t = std::max(t, 20.0);
    return t;
}

double PassoMassimoStaffeTraveAperture(vantor::TNormativa normativa, char classe, double d, double h,
                                       uint8_t fiLongitudinali, uint8_t fiStaffe)
{
    if (!DissipativaApert(classe))
        return std::numeric_limits<double>::max();
    const bool alta = classe == 'A' || classe == 'H';
    const double altezza = normativa == vantor::TNormativa::Eurocodici ? h : d;
    return std::min({altezza / 4, alta ? 17.5 : 22.5, (alta ? 6 : 8) * fiLongitudinali / 10.0, 24 * fiStaffe / 10.0});
}

TRisultatoTraveAperture VerificaTraveAperture(const TDatiTraveAperture& d, const TSollTraveAperture& s)
{
    TRisultatoTraveAperture r;
    if ((r.CodDati = CodiceDatiTraveApert(d)) != 0)
        return r;
    if (!SollTraveFinitaApert(s)) {
        r.CodDati = CodSollecitazioniApert;
        return r;
    }
    r.MEd = std::fabs(s.M);
    r.VEd = r.VEdAnalisi = std::fabs(s.V);
    if (!std::isfinite(d.MProgetto) || !std::isfinite(d.GammaRd)) {
        r.CodDati = CodSollecitazioniApert;
        return r;
    }
    // The bars are one set along the lintel: designed for the larger of
    // the two ends' moments when the caller gives it.
    const double mBarre = std::max(r.MEd, std::fabs(d.MProgetto));
    // fctd = 0.7 fctm / 1.5, fctm = 0.30 fck^(2/3) (NTC 2018 §11.2.10.2,
    // §4.1.2.1.1.2), in daN/cm².
    const double fctd = d.fctd > 0 ? d.fctd : 0.7 * 0.30 * std::pow(d.fck / 10.0, 2.0 / 3.0) * 10.0 / 1.5;

    // Longitudinal bars, equal at the top and at the bottom (the moment
    // changes sign along a lintel, so each face is the tension side of one
    // end): As = MEd / (0.9 d fyd), at least a beam's least steel on
    // either face (the beams' own rule, CalcolaArmaturaMinimaTrave): 2 φ12
    // and max(0.26 fctm / fyk, 0.0013) b d (NTC 2018 §4.1.6.1.1); a lintel
    // of a dissipative wall checked as a beam, under the Italian rules, the
    // beams' of a dissipative structure (NTC 2018 §7.4.6.2.1): at least
    // 2 φ14 along the whole length and ρ >= 1.4 / fyk over b h; under
    // Eurocode 8 ρ >= 0.5 fctm / fyk in DCM and DCH (EN 1998-1
    // 5.4.3.1.2(5)), 14 mm in DCH (5.5.3.1.3(5)). Equal faces keep the
    // compression steel at the tension steel (ρ' >= 0.25 ρ, 0.5 ρ in the
    // critical zones, §7.4.6.2.1). From 12 mm up (14 mm where the rule asks
    // it), as many as fit in one row with a clear gap of one bar and 2 cm.
    const double fctm = 0.30 * std::pow(d.fck / 10.0, 2.0 / 3.0) * 10.0;
    const bool nazionale = d.Normativa == vantor::TNormativa::DM2008 || d.Normativa == vantor::TNormativa::DM2018;
    const bool minimoSismico = nazionale && DissipativaApert(d.Classe);
    const bool regoleTrave = minimoSismico || (d.Normativa == vantor::TNormativa::Eurocodici &&
                                               (d.Classe == 'H' || d.Classe == 'M'));
    bool flessioneOk = false;
    // The stirrups the longitudinal bars are laid inside: their depth and
    // their row's width. The caller's diameter first; the shear design may
    // lay larger ones, and the bars are laid again inside those.
    int fiStaffeBarre = d.FiStaffe;
    // The resisting moment of n bars of fi at each face at depth dd: the
    // lever arm's As fyd 0.9 d, no more than the section's at either axial
    // force of the end.
    auto MRdLintel = [&](double dd, int n, uint8_t fi, double M) {
        if (!(dd > 0))
            return 0.0;
        double m = n * AreaBarraApert(fi) * d.fyd * 0.9 * dd;
        for (double N : {s.N1, s.N2})
            m = std::min(m, MRdAssialeTraveApert(d, dd, n, fi, N, M, d.LimiteElastico));
        return m;
    };
    auto posaLongitudinali = [&](bool trave) {
        bool messe = false;
        const int fiMin = trave && (minimoSismico || d.Classe == 'H') ? 14 : 12;
        for (int fi = fiMin; fi <= 20 && !messe; fi += 2) {
            const double dd = d.h - d.Copriferro - fiStaffeBarre / 10.0 - fi / 20.0;
            TMinimiTrave mt;
            const char classe = trave ? d.Classe : (d.Normativa == vantor::TNormativa::Eurocodici ? 'L' : 'N');
            CalcolaArmaturaMinimaTrave(d.Normativa, classe, false, false, false, trave && minimoSismico,
                                       static_cast<char>(vantor2::TFormaTipologia::Rettangolare),
                                       static_cast<float>(d.b),
                                       static_cast<float>(d.h), static_cast<float>(dd), static_cast<float>(d.b),
                                       static_cast<float>(d.b), static_cast<float>(fctm), static_cast<float>(d.fyk),
                                       static_cast<float>(d.b * d.h), mt);
            const double asMin = std::max({mt.A1, mt.A2, mt.A3, mt.A4});
            const double asRich = std::max(dd > 0 ? mBarre / (0.9 * dd * d.fyd) : 1e30, asMin);
            const double netta = d.b - 2 * (d.Copriferro + fiStaffeBarre / 10.0);
            const double passo = fi / 10.0 + std::max(fi / 10.0, 2.0);
            const int nMax =
                netta >= fi / 10.0 ? 1 + static_cast<int>(std::floor((netta - fi / 10.0) / passo + 1e-9)) : 0;
            int n = std::max(2, static_cast<int>(std::ceil(asRich / AreaBarraApert(fi) - 1e-9)));
            // With its axial force the lintel may need more bars than the
            // lever arm asks: one more at a time while they fit.
            while (n < nMax && CoeffApert(MRdLintel(dd, n, static_cast<uint8_t>(fi), mBarre), mBarre) <
                                   SogliaEsercizioAperture)
                ++n;
            r.d = dd;
            r.AreaRichiesta = asRich;
            r.FiLongitudinali = static_cast<uint8_t>(fi);
            r.NumLongitudinali = std::min(n, std::max(nMax, 2));
            messe = n <= nMax &&
                    FlessioneRettaOkApert(CoeffApert(MRdLintel(dd, n, static_cast<uint8_t>(fi), mBarre), mBarre));
        }
        r.AreaLongitudinali = r.NumLongitudinali * AreaBarraApert(r.FiLongitudinali);
        const double mrdLeva = r.d > 0 ? r.AreaLongitudinali * d.fyd * 0.9 * r.d : 0;
        r.MRd = MRdLintel(r.d, r.NumLongitudinali, r.FiLongitudinali, r.MEd);
        r.CoeffFlessione = CoeffApert(r.MRd, r.MEd);
        flessioneOk = FlessioneRettaOkApert(r.CoeffFlessione) && r.d > 0;
        // Capacity design of a dissipative wall's lintel: its shear at least
        // the one that brings both ends to their resisting moments, γRd
        // (MRd,1 + MRd,2) / l with equal bars at top and bottom (NTC 2018
        // §7.4.4.1.1 applied to the coupling beams of §7.4.4.6), each at its
        // end's axial forces. The gravity share is in the analysis shear,
        // which stays when larger.
        r.VEd = r.VEdAnalisi;
        r.VEdGerarchia = 0;
        if (d.GerarchiaResistenze && mrdLeva > 0) {
            r.VEdGerarchia =
                TaglioGerarchiaTraveApert(d, s, r.d, r.NumLongitudinali, r.FiLongitudinali, r.MEd, mrdLeva);
            r.VEd = std::max(r.VEd, r.VEdGerarchia);
        }
        r.VLimiteCls = fctd * d.b * std::max(r.d, 0.0);
    };
    posaLongitudinali(regoleTrave);

    // A short lintel of a dissipative wall whose shear, with the bars of a
    // beam, exceeds fctd b d is a coupling beam: the shear goes to diagonal
    // bars (NTC 2018 §7.4.4.6, EN 1998-1 5.5.3.5) and its longitudinal bars
    // are no longer a dissipative beam's, only the least of §4.1.6.1.1 (it
    // stays a coupling beam when their smaller capacity shear falls under
    // fctd b d: the diagonals then take the whole shear).
    const bool accoppiamento = DissipativaApert(d.Classe) && d.Luce < 3 * d.h && r.VEd > r.VLimiteCls;
    if (accoppiamento && regoleTrave)
        posaLongitudinali(false);
    bool taglioOk = false;
    if (accoppiamento) {
        r.Accoppiamento = true;
        TDatiOutTraveAcc out;
        for (;;) {
            TInpTaglioTraveAcc in;
            in.UltimoPiano = d.UltimoPiano ? 1 : 0;
            in.B = static_cast<float>(d.b);
            in.H = static_cast<float>(d.h);
            in.L = static_cast<float>(d.Luce);
            in.Copriferro = static_cast<float>(d.Copriferro);
            in.DiamLong1 = in.DiamLong2 = r.FiLongitudinali;
            in.fykDiag = static_cast<float>(d.fyk);
            in.fydDiag = in.fydStaffe = static_cast<float>(d.FydFragile());
            // The laps develop the steel as the bending reads it (an
            // existing one at fm/FC): its bond gives no warning.
            in.fydAncoraggio = static_cast<float>(d.fyd);
            in.fck = static_cast<float>(d.fck);
            in.fctd = static_cast<float>(fctd);
            in.VEd = static_cast<float>(r.VEd);
            in.Norma = d.Normativa;
            in.DiamMinDiag = 12;
            in.DiamMaxDiag = 26;
            ProgettaArmaturaDiagonaleTraveAccoppiamento(in, out);
            // The beam's own stirrups are the design's first set (10 mm
            // under the Italian rules), never thinner than the caller's:
            // the longitudinal bars lie inside them. Thicker than those
            // the bars were laid inside, the bars go in by the difference,
            // and the bending, the capacity shear and the cages (whose
            // width follows the longitudinal bars) are taken again.
            const int fiStaffe = std::max<int>(out.DiamStaffe1, d.FiStaffe);
            r.FiStaffe = static_cast<uint8_t>(fiStaffe);
            r.PassoStaffe = out.PassoStaffe1;
            if (fiStaffe <= fiStaffeBarre)
                break;
            fiStaffeBarre = fiStaffe;
            posaLongitudinali(false);
        }
        r.FiDiagonali = out.DiamDiag;
        r.BarreDiagonale = out.BarreGabbia;
        r.SenoDiagonali = out.SenoInclinazione;
        // The cages' own hoops, those of the diameter laid.
        r.FiStaffeGabbia = out.DiamStaffe2;
        r.PassoStaffeGabbia = out.PassoStaffe2;
        r.LarghezzaGabbia = out.LarghezzaGabbia;
        r.AltezzaGabbia = out.AltezzaGabbia;
        r.VRd = out.VRd;
        r.CoeffTaglio = CoeffApert(r.VRd, r.VEd);
        taglioOk = out.CodiceGeometria == 0 && out.CodiceVerifica == 0 && r.CoeffTaglio >= 1;
        if (!taglioOk) {
            r.Codice = flessioneOk ? CodTraveDiagonali : CodTraveFlessioneTaglio;
            return r;
        }
    } else {
        // Stirrups of two legs, NTC 2018 §4.1.2.3.5.2: VRsd = 0.9 d Asw/s
        // fyd cot θ, VRcd = 0.9 d b ν fcd cot θ / (1 + cot² θ), ν = 0.5
        // (the axial force of a lintel left out); cot θ where the two meet,
        // within [1, 2.5], 1 in high-ductility walls. Spacing at most
        // 0.8 d and 33 cm, Asw/s at least 1.5 b mm²/m (§4.1.6.1.1); in a
        // dissipative wall the lintel's ends are a beam's critical zones
        // (§7.4.6.2.1).
        const double nu = 0.5;
        const double fcd = d.FcdFragile(), fyd = d.FydFragile();
        const bool alta = d.Classe == 'A' || d.Classe == 'H';
        int fiDa = std::max<int>(d.FiStaffe, 6);
        for (;;) {
            const double z = 0.9 * std::max(r.d, 0.0);
            for (int fi = fiDa; fi <= 12 && !taglioOk; fi += 2) {
                const double asw = 2 * AreaBarraApert(fi);
                const double critico = PassoMassimoStaffeTraveAperture(d.Normativa, d.Classe, r.d, d.h,
                                                                       r.FiLongitudinali, static_cast<uint8_t>(fi));
                const double sMax = std::floor(std::min({0.8 * r.d, 33.0, asw / (0.0015 * d.b), critico}) + 1e-9);
                // A shallow lintel whose critical-zone limit lies under 5 cm
                // is tried at that limit (whole centimetres, at least 1).
                const double sMin = std::min(5.0, std::max(sMax, 1.0));
                for (double passo = std::max(sMax, 1.0); passo >= sMin - 1e-9 && !taglioOk; passo -= 1) {
                    double cot = 1;
                    if (!alta) {
                        const double c2 = nu * fcd * d.b * passo / (asw * fyd) - 1;
                        cot = std::clamp(c2 > 0 ? std::sqrt(c2) : 0.0, 1.0, 2.5);
                    }
                    r.FiStaffe = static_cast<uint8_t>(fi);
                    r.PassoStaffe = passo;
                    r.CotTeta = cot;
                    r.VRds = z * asw / passo * fyd * cot;
                    r.VRcd = z * d.b * nu * fcd * cot / (1 + cot * cot);
                    r.VRd = std::min(r.VRds, r.VRcd);
                    taglioOk = r.VRd >= r.VEd && z > 0;
                }
            }
            // Stirrups larger than those the bars were laid inside push the
            // bars in: their depth, the bending and the capacity shear again
            // with the stirrups laid, then the shear from that diameter on,
            // so that the depth and the stirrups laid agree.
            if (r.FiStaffe <= fiStaffeBarre)
                break;
            fiStaffeBarre = r.FiStaffe;
            fiDa = r.FiStaffe;
            posaLongitudinali(regoleTrave);
            taglioOk = false;
        }
        r.CoeffTaglio = CoeffApert(r.VRd, r.VEd);
    }
    if (!flessioneOk)
        r.Codice = taglioOk ? CodTraveFlessione : CodTraveFlessioneTaglio;
    else if (!taglioOk)
        r.Codice = CodTraveTaglio;
    return r;
}

double AltezzaUtileTraveRilevata(double h, double copriferro, const TFerriTraveRilevati& f)
{
    if (!FinitoPositivoApert(h) || !std::isfinite(copriferro) || f.FiOrizzontali == 0 ||
        !FinitoPositivoApert(f.PassoOrizzontali))
        return 0.0;
    const double dd = h - copriferro - f.FiOrizzontali / 20.0 - f.PassoOrizzontali;
    return dd > h / 2 ? dd : 0.0;
}

TRisultatoTraveAperture VerificaTraveApertureRilevata(const TDatiTraveAperture& d, const TFerriTraveRilevati& f,
                                                      const TSollTraveAperture& s)
{
    TRisultatoTraveAperture r;
    if ((r.CodDati = CodiceDatiTraveApert(d)) != 0)
        return r;
    const double dd = AltezzaUtileTraveRilevata(d.h, d.Copriferro, f);
    if (!(dd > 0) || f.FiVerticali == 0 || !FinitoPositivoApert(f.PassoVerticali)) {
        r.CodDati = CodPareteCAFerriRilevati;
        return r;
    }
    if (!SollTraveFinitaApert(s) || !std::isfinite(d.GammaRd)) {
        r.CodDati = CodSollecitazioniApert;
        return r;
    }
    r.MEd = std::fabs(s.M);
    r.VEd = r.VEdAnalisi = std::fabs(s.V);
    r.d = dd;
    r.FiLongitudinali = f.FiOrizzontali;
    r.NumLongitudinali = 2;
    r.AreaLongitudinali = 2 * AreaBarraApert(f.FiOrizzontali);
    // The horizontal bars lie at the faces, outside the vertical ones: no
    // stirrup between them and the cover.
    TDatiTraveAperture sez = d;
    sez.FiStaffe = 0;
    const double mrdLeva = r.AreaLongitudinali * d.fyd * 0.9 * dd;
    r.MRd = mrdLeva;
    for (double N : {s.N1, s.N2})
        r.MRd = std::min(r.MRd, MRdAssialeTraveApert(sez, dd, 2, f.FiOrizzontali, N, r.MEd, d.LimiteElastico));
    r.CoeffFlessione = CoeffApert(r.MRd, r.MEd);
    const bool flessioneOk = FlessioneRettaOkApert(r.CoeffFlessione) && r.MRd > 0;
    if (d.GerarchiaResistenze && mrdLeva > 0) {
        r.VEdGerarchia = TaglioGerarchiaTraveApert(sez, s, dd, 2, f.FiOrizzontali, r.MEd, mrdLeva);
        r.VEd = std::max(r.VEd, r.VEdGerarchia);
    }
    const double fctd = d.fctd > 0 ? d.fctd : 0.7 * 0.30 * std::pow(d.fck / 10.0, 2.0 / 3.0) * 10.0 / 1.5;
    r.VLimiteCls = fctd * d.b * dd;
    // Stirrups of two legs (NTC 2018 §4.1.2.3.5.2), as the lintel check's.
    const double nu = 0.5, fcd = d.FcdFragile(), fyd = d.FydFragile();
    const double asw = 2 * AreaBarraApert(f.FiVerticali), z = 0.9 * dd, passo = f.PassoVerticali;
    double cot = 1;
    if (d.Classe != 'A' && d.Classe != 'H') {
        const double c2 = nu * fcd * d.b * passo / (asw * fyd) - 1;
        cot = std::clamp(c2 > 0 ? std::sqrt(c2) : 0.0, 1.0, 2.5);
    }
    r.FiStaffe = f.FiVerticali;
    r.PassoStaffe = passo;
    r.CotTeta = cot;
    r.VRds = z * asw / passo * fyd * cot;
    r.VRcd = z * d.b * nu * fcd * cot / (1 + cot * cot);
    r.VRd = std::min(r.VRds, r.VRcd);
    r.CoeffTaglio = CoeffApert(r.VRd, r.VEd);
    const bool taglioOk = r.VRd >= r.VEd;
    if (!flessioneOk)
        r.Codice = taglioOk ? CodTraveFlessione : CodTraveFlessioneTaglio;
    else if (!taglioOk)
        r.Codice = CodTraveTaglio;
    return r;
}

TRisultatoTraveAperture VerificaTraveApertureArmata(const TDatiTraveAperture& d, const TRisultatoTraveAperture& posati,
                                                    const TSollTraveAperture& s)
{
    TRisultatoTraveAperture r = posati;
    r.Codice = 0;
    r.MEd = r.VEd = r.VEdAnalisi = r.VEdGerarchia = 0;
    r.CoeffFlessione = r.CoeffTaglio = 0;
    if (posati.CodDati != 0)
        return r;
    if (!SollTraveFinitaApert(s)) {
        r.CodDati = CodSollecitazioniApert;
        return r;
    }
    r.MEd = std::fabs(s.M);
    r.VEd = r.VEdAnalisi = std::fabs(s.V);
    // The laid bars' resisting moment at this state's own axial forces, by
    // the rule of the ultimate check: the lever arm's As fyd 0.9 d, no more
    // than the section's at either axial force (a tension the ultimate
    // state did not see lowers it).
    r.MRd = 0;
    if (r.d > 0 && r.NumLongitudinali > 0 && r.FiLongitudinali > 0) {
        r.MRd = r.NumLongitudinali * AreaBarraApert(r.FiLongitudinali) * d.fyd * 0.9 * r.d;
        for (double N : {s.N1, s.N2})
            r.MRd = std::min(r.MRd,
                             MRdAssialeTraveApert(d, r.d, r.NumLongitudinali, r.FiLongitudinali, N, r.MEd, false));
    }
    r.CoeffFlessione = CoeffApert(r.MRd, r.MEd);
    r.CoeffTaglio = CoeffApert(r.VRd, r.VEd);
    const bool flessioneOk = FlessioneRettaOkApert(r.CoeffFlessione) && r.d > 0 && r.MRd > 0;
    const bool taglioOk = r.CoeffTaglio >= 1 && r.VRd > 0;
    if (!flessioneOk)
        r.Codice = taglioOk ? CodTraveFlessione : CodTraveFlessioneTaglio;
    else if (!taglioOk)
        r.Codice = r.Accoppiamento ? CodTraveDiagonali : CodTraveTaglio;
    return r;
}

TSezioneEsercizioMaschio SezioneEsercizioTraveAperture(double h, double b, const TRisultatoTraveAperture& posati)
{
    TSezioneEsercizioMaschio s;
    s.L = h;
    s.t = b;
    s.Fi = posati.FiLongitudinali;
    s.BarreRiga = std::max(1, posati.NumLongitudinali);
    const double dd = posati.d;
    if (!(FinitoPositivoApert(h) && FinitoPositivoApert(dd) && dd < h) || posati.FiLongitudinali == 0)
        return s;
    s.Posizioni = {h - dd, dd};
    s.c = std::max(0.0, h - dd - posati.FiLongitudinali / 20.0);
    return s;
}

TSezioneEsercizioMaschio SezioneEsercizioTraveCassero(const TGeometriaBloccoCassero& g, uint8_t fi, double H)
{
    TSezioneEsercizioMaschio s;
    s.L = H;
    s.t = g.SpessoreTravi();
    s.BarreRiga = g.Barre;
    if (!FinitoPositivoApert(H) || !FinitoPositivoApert(s.t) || fi == 0 || !(g.Corso > 0))
        return s;
    const TSezioneTraveCassero sez = SezioneTraveBlocchiCassero(g.Barre, fi, g.Corso, H, s.t);
    // The rows: the bars' heights, each row with its count.
    std::vector<std::pair<double, int>> righe;
    for (const auto& f : sez.Sezione.Ferri) {
        auto it = std::find_if(righe.begin(), righe.end(), [&](const auto& r) { return std::fabs(r.first - f.Y) < 1e-4; });
        if (it == righe.end())
            righe.push_back({f.Y, 1});
        else
            ++it->second;
        s.Fi = f.DiamNom;
    }
    if (righe.empty())
        return s;
    s.BarreRiga = righe.front().second;
    double basso = H;
    for (const auto& r : righe) {
        s.Posizioni.push_back(r.first);
        basso = std::min({basso, r.first, H - r.first});
    }
    s.c = std::max(0.0, basso - s.Fi / 20.0);
    return s;
}

} // namespace checks
