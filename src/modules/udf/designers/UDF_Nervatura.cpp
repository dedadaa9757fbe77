// The connecting rib: one plate, or one on each face of the beam's web,
// welded to the support's face and bolted to the web by one row, by the
// fewest bolts whose every check holds.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "modules/udf/designers/UDF_Progettisti.h"

namespace udf::progettisti {

namespace {

// Preloaded bolts' nuts and washers (EN 14399-3 HR nuts, whose height is
// ISO 4032's; EN 14399-6 washers): the nut's width across flats, the
// washer's thickness.
struct TPrecaricato {
    int d;
    double s, Rondella;
};
constexpr TPrecaricato Precaricati[] = {{12, 22, 3}, {16, 27, 4}, {20, 32, 4}, {22, 36, 4},
                                        {24, 41, 4}, {27, 46, 5}, {30, 50, 5}};
// The tools by the nut's width across flats, their largest sizes: the ring
// spanner's head thickness (DIN 838, ISO 3318) and the socket's length
// (DIN 3124), with the head of the drive over it (a ratchet's or torque
// wrench's, 12.5 mm square drive up to 32 across flats, 20 mm beyond).
struct TChiave {
    double s, Anello, Bussola, TestaLeva;
};
constexpr TChiave Chiavi[] = {{18, 13.5, 38, 32}, {21, 15, 38, 32},   {22, 15.5, 40, 32}, {24, 16.5, 40, 32},
                              {27, 18, 42, 32},   {30, 19.5, 44, 32}, {32, 20.5, 44, 32}, {34, 21.5, 54, 45},
                              {36, 22.5, 57, 45}, {41, 25, 60, 45},   {46, 27.5, 64, 45}, {50, 29.5, 68, 45}};

const TChiave* Chiave(double s)
{
    for (const auto& c : Chiavi)
        if (c.s == s)
            return &c;
    return nullptr;
}

} // namespace

TIngombroAssiale IngombroAssialeBullone(int diametro, double serraggio, bool precaricati)
{
    TIngombroAssiale g;
    const TMisureBullone* m = MisureBullone(diametro);
    if (!m || diametro < 12 || !(serraggio > 0))
        return g;
    double s = Bullone(diametro, "8.8").s, rondella = m->Rondella;
    if (precaricati) {
        const auto p = std::find_if(std::begin(Precaricati), std::end(Precaricati),
                                    [&](const TPrecaricato& x) { return x.d == diametro; });
        if (p == std::end(Precaricati))
            return g;
        s = p->s, rondella = p->Rondella;
    }
    const TChiave* c = Chiave(s);
    if (!c)
        return g;
    // Two threads beyond the nut at least, the length of the series.
    const double l = serraggio + 2 * rondella + m->Dado + 2 * m->Passo;
    const double passo = l <= 80 ? 5 : l <= 200 ? 10 : 20;
    g.Lunghezza = std::ceil(l / passo - 1e-9) * passo;
    const double sporge = g.Lunghezza - serraggio - 2 * rondella - m->Dado;
    // The tool comes on over the shank's end; every tool of the tables is
    // thicker than the nut, so its room also takes the nut offered there.
    g.Dado = rondella + m->Dado + sporge + (precaricati ? c->Bussola + c->TestaLeva : c->Anello);
    g.Testa = g.Lunghezza + m->Testa;
    return g;
}

TNervatura ProgettaNervatura(const TDatiNervatura& d)
{
    TNervatura r;
    const auto& t = d.Trave;
    if (!(t.h > 0 && t.b > 0 && t.tw > 0 && t.tf > 0 && t.h > 2 * t.tf) || !(d.V >= 0) || !std::isfinite(d.N) ||
        !(d.VFuori >= 0) || !(d.tp > 0) || !(d.a > 0) || !(d.p1 > 0) || !(d.e1 > 0) || !(d.e2 > 0) ||
        !(d.Gioco >= 0) || !(d.tSupporto >= 0) || !std::isfinite(d.VOpposto) || !(d.fuSupporto > 0) || !(d.IntaglioSopra >= 0) || !(d.IntaglioSotto >= 0) || !(d.SporgenzaAli >= 0) || !(d.LuceFraLeAli >= 0) || (d.SporgenzaAli > 0 && !(d.LuceFraLeAli > 0)) ||
        d.IntaglioSopra + d.IntaglioSotto >= t.h) {
        RifiutaProgetto(r, ERR_DatiNonValidi);
        return r;
    }
    const TBullone b = Bullone(d.Diametro, d.Classe);
    if (const int e = ControllaDistanze(b.d0, d.e1, d.e2, d.p1, 0); e != ERR_Nessuno) {
        RifiutaProgetto(r, e);
        return r;
    }
    // The band of the beam's depth the rib may take: its straight web, or
    // what the caller leaves of it.
    const double da = d.Da > 0 || d.A > 0 ? d.Da : t.tf + t.r;
    const double a = d.Da > 0 || d.A > 0 ? d.A : t.h - t.tf - t.r;
    const double libera = a - da;
    const int nmax = libera >= 2 * d.e1 + d.p1 ? static_cast<int>(std::floor((libera - 2 * d.e1) / d.p1)) + 1 : 0;
    if (nmax < 2) {
        RifiutaProgetto(r, ERR_SpazioInsufficiente);
        return r;
    }
    // Room for the socket that tightens each nut (its outside radius rs):
    // beside the support's face it must clear the rib's fillet welds there
    // (their leg √2 a along the rib). Between two bolts Table 3.3's pitch
    // 2.2 d0 always leaves rs and the next nut's half width across corners;
    // under a primary's flanges the band clear of their roots and the end
    // distance 1.2 d0 always leave rs too.
    const double rs = DiametroBussola(b) / 2;
    const double ecc = d.Gioco + d.e2;
    if (ecc < std::sqrt(2.0) * d.a + rs - 1e-9) {
        RifiutaProgetto(r, ERR_SpazioChiaveNervatura);
        return r;
    }
    // On a column's web the bolts' axis runs square to the column's
    // flanges. Bolts that stand out of the flanges' tips by the socket's
    // radius are reached from beyond them. Bolts between the flanges are
    // pushed in and tightened along their axis: the beam's web lies on the
    // column's centre plane (the members' axes meet there), the rib on its
    // face, the nut on the roomier side (the beam's web's, unless a rib is
    // on each face), the head on the other.
    if (d.SporgenzaAli > 0 && ecc < d.SporgenzaAli + rs - 1e-9) {
        const double meta = d.LuceFraLeAli / 2 - t.tw / 2;
        const double latoDado = meta - (d.Doppia ? d.tp : 0), latoTesta = meta - d.tp;
        const auto g = IngombroAssialeBullone(d.Diametro, (d.Doppia ? 2 : 1) * d.tp + t.tw, d.Precaricati);
        std::string perche;
        if (!std::isfinite(g.Dado) || !std::isfinite(g.Testa))
            perche = ": per il bullone M" + std::to_string(d.Diametro) +
                     (d.Precaricati ? " precaricato" : "") + " mancano le misure di dado e chiave";
        else if (g.Dado > latoDado + 1e-9)
            perche = ": dal lato del dado restano " + Mm(latoDado) + " mm fino all'ala, ne servono " + Mm(g.Dado) +
                     (d.Precaricati ? " (rondella, dado, gambo sporgente, bussola e testa della chiave)"
                                    : " (rondella, dado, gambo sporgente e testa della chiave ad anello)");
        else if (g.Testa > latoTesta + 1e-9)
            perche = ": dal lato della testa restano " + Mm(latoTesta) + " mm fino all'ala, il bullone lungo " +
                     Mm(g.Lunghezza) + " mm con la sua testa ne chiede " + Mm(g.Testa) + " per entrare";
        if (!perche.empty()) {
            RifiutaProgetto(r, ERR_SpazioChiaveAliColonna);
            r.Messaggio += perche + "; oltre le ali i bulloni vanno ad almeno " + Mm(d.SporgenzaAli + rs) +
                           " mm dall'anima (ora " + Mm(ecc) + ")";
            return r;
        }
        r.StanzaDado = latoDado, r.StanzaTesta = latoTesta, r.IngombroDado = g.Dado, r.IngombroTesta = g.Testa;
    }
    // With a rib on each face the bolts shear in two planes and each rib,
    // its welds and the face under them take half the forces.
    const int nr = d.Doppia ? 2 : 1;
    const double V = d.V / nr, N = std::abs(d.N) / nr, Vf = d.VFuori / nr;
    const double FvRd = nr * ResistenzaTaglio(b);
    const double FwRd = ResistenzaSaldatura(d.a, std::min(d.fuPiastra, d.fuSupporto), d.BetaW);
    for (int n = 2; n <= nmax; ++n) {
        const double hp = 2 * d.e1 + (n - 1) * d.p1;
        const double quota = da + (libera - hp) / 2;
        const auto [Fv, Fh] = ForzeBulloneFila(n, d.p1, d.V, d.N, ecc);
        std::vector<TVerifica> v;
        // Across the rib the web pulls each bolt.
        VerificheBulloniFila(v, b, Fv, Fh, FvRd, d.VFuori / n, d.tp, d.fuPiastra, t.tw, d.fuTrave);
        const auto pv = Rifollamento(b, d.tp, d.fuPiastra, d.e1, 0, d.e2, 0);
        const auto ph = Rifollamento(b, d.tp, d.fuPiastra, d.e2, 0, d.e1, d.p1);
        v.push_back(VerificaRapporto(d.Doppia ? "Rifollamento di ciascuna nervatura" : "Rifollamento della nervatura",
                               std::hypot(Fv / nr / pv.FbRd, Fh / nr / ph.FbRd)));
        const auto av = Rifollamento(b, t.tw, d.fuTrave, 0, d.p1, d.e2, 0);
        const auto ah = Rifollamento(b, t.tw, d.fuTrave, d.e2, 0, 0, d.p1);
        v.push_back(VerificaRapporto("Rifollamento dell'anima della trave", std::hypot(Fv / av.FbRd, Fh / ah.FbRd)));
        // Each rib at its welds (EN 1993-1-1 6.2.6, 6.2.8, 6.2.9): the gross
        // and the net section in shear, then the bending of V e with N on
        // the section's plastic resistances reduced for the shear.
        const double Vpl = hp * d.tp * d.fyPiastra / (std::sqrt(3.0) * GammaM0());
        v.push_back({"Taglio della nervatura, sezione lorda", std::hypot(V, Vf), Vpl, true});
        v.push_back({"Taglio della nervatura, sezione netta", V,
                     (hp - n * b.d0) * d.tp * d.fuPiastra / (std::sqrt(3.0) * GammaM2()), true});
        // A shear beyond the plastic one leaves no bending resistance.
        const double rho = V > 0.5 * Vpl ? std::min(std::pow(2 * V / Vpl - 1, 2), 1.0) : 0;
        const double Mpl = (1 - rho) * d.tp * hp * hp / 4 * d.fyPiastra / GammaM0();
        const double Npl = (1 - rho) * hp * d.tp * d.fyPiastra / GammaM0();
        v.push_back(VerificaRapporto("Flessione e sforzo normale della nervatura",
                               rho < 1 ? V * ecc / Mpl + (N / Npl) * (N / Npl)
                                       : std::numeric_limits<double>::infinity()));
        if (Vf > 0)
            // Bent about its weak axis at the welds, the bolts e away.
            v.push_back({"Flessione della nervatura fuori piano", Vf * ecc,
                         (1 - rho) * hp * d.tp * d.tp / 4 * d.fyPiastra / GammaM0(), true, TUnitaVerifica::Momento});
        if (N > 0) {
            // Either sign may also push: the rib from the welds to the
            // bolts as a strut held at the welds alone (Lcr = 2 e),
            // buckling out of its plane on curve c (EN 1993-1-1 6.3.1),
            // the net section in tension.
            const double lorda = hp * d.tp * d.fyPiastra / GammaM0();
            const double netta = 0.9 * (hp - n * b.d0) * d.tp * d.fuPiastra / GammaM2();
            v.push_back({"Sforzo normale della nervatura, sezione netta", N, netta, true});
            v.push_back({"Instabilità della nervatura compressa", N,
                         ChiCurvaC(2 * ecc, d.tp / std::sqrt(12.0), d.fyPiastra) * lorda * GammaM0() / GammaM1(), true});
        }
        // Block tearing (3.10.2(3), the force off the block's centre): of
        // each rib, sheared along the row from its top edge and torn from the
        // row to its free edge; of a beam notched at the top, sheared along
        // the row from the notch and torn from the row to the beam's end.
        const auto blocco = [&](double t, double lv, double lt, double fyb, double fub) {
            return 0.5 * fub * t * (lt - b.d0 / 2) / GammaM2() +
                   fyb * t * (lv + (n - 1) * d.p1 - (n - 0.5) * b.d0) / (std::sqrt(3.0) * GammaM0());
        };
        v.push_back({d.Doppia ? "Rottura a blocco di ciascuna nervatura" : "Rottura a blocco della nervatura", V,
                     blocco(d.tp, d.e1, d.e2, d.fyPiastra, d.fuPiastra), true});
        if (d.IntaglioSopra > 0)
            v.push_back({"Rottura a blocco dell'anima della trave intagliata", d.V,
                         blocco(t.tw, quota + d.e1 - d.IntaglioSopra, d.e2, d.fyTrave, d.fuTrave), true});
        // The support's face sheared along each rib's two weld lines by the
        // rib's force in its plane and across it, with the shear a beam on
        // its other face brings in along the same lines.
        if (d.tSupporto > 0)
            v.push_back({"Taglio locale della faccia d'appoggio", std::hypot(d.V + std::abs(d.VOpposto), d.N),
                         2 * nr * hp * d.tSupporto * d.fySupporto / (std::sqrt(3.0) * GammaM0()), true});
        // The beam's web left between the notches, in shear.
        if (d.IntaglioSopra > 0 || d.IntaglioSotto > 0) {
            const double hw = t.h - std::max(d.IntaglioSopra, t.tf) - std::max(d.IntaglioSotto, t.tf);
            v.push_back({"Taglio della trave intagliata", d.V, hw * t.tw * d.fyTrave / (std::sqrt(3.0) * GammaM0()), true});
        }
        // Each rib's two fillets take its forces and their moment about the
        // face, the two a rib's thickness apart across it.
        const double fuori = Vf / (2 * hp) + Vf * ecc / (d.tp * hp);
        const double w = std::hypot(std::hypot(V / (2 * hp), V * ecc / (2 * hp * hp / 6) + N / (2 * hp)), fuori);
        v.push_back({"Saldature a cordone d'angolo (per mm)", w, FwRd, true, TUnitaVerifica::ForzaPerMm});
        r.NumBulloni = n;
        r.Altezza = hp;
        r.Larghezza = ecc + d.e2;
        r.Quota = quota;
        r.Snellezza = 2 * ecc / (d.tp / std::sqrt(12.0));
        r.Verifiche = std::move(v);
        if (TutteSoddisfatte(r.Verifiche)) {
            r.Progettato = true;
            r.Parti.Piastra("Nervatura", d.fyPiastra, d.tp, r.Larghezza, hp, nr);
            r.Parti.Bulloni_(d.Diametro, d.Classe, nr * d.tp + t.tw, n);
            r.Parti.Saldatura(d.a, 2 * nr * hp);
            return r;
        }
    }
    RifiutaProgetto(r, ERR_NessunBullone);
    return r;
}

} // namespace udf::progettisti
