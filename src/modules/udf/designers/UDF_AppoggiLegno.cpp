// Shoes and bearings of timber members: the member's end bearing across its
// grain on the steel seat, the support under a bearing, the shoe's seat and
// flaps, and the bolts through the flaps for the forces that do not bear.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "modules/udf/designers/UDF_Resistenze.h"
#include "modules/udf/designers/UDF_UnioniLegno.h"

namespace udf::progettisti {

double Kc90(bool lamellare, TSpecieLegno specie, double l, double l1, double h)
{
    if (specie != TSpecieLegno::Conifera || !(l1 >= 2 * h))
        return 1.0;
    if (lamellare)
        return l <= 400 ? 1.75 : 1.0;
    return 1.5;
}

double LunghezzaEfficace90(double l, double aPrima, double aDopo, double l1)
{
    const auto lato = [&](double a) { return std::max(0.0, std::min({30.0, a, l, l1 / 2})); };
    return l + lato(aPrima) + lato(aDopo);
}

namespace {

// The shoe's back plate bolted through the column in its two wings (see
// TDatiAppoggioLegno::Fissaggio). False, the shoe refused with the reason,
// when its bolts do not fit the plate's height or the group is refused.
bool Fissaggio(const TDatiAppoggioLegno& d, TAppoggioLegno& r)
{
    TDatiUnioneLegno f = d.Fissaggio;
    const double H = d.h + d.tPiastra, V = std::max(d.V, d.Vsu) / 2;
    const double a1 = f.PerRiga > 1 ? f.Distanze.a1 : 0;
    const auto rifiuta = [&](const std::string& perche) {
        r.Progettato = false;
        r.Errore = ERR_DatiNonValidi;
        r.Messaggio = "fissaggio al supporto: " + perche;
        return false;
    };
    const bool trave = FissaggioSuTrave(f);
    const auto quote = QuoteBulloniFissaggio(d);
    if (!(f.E1Piastra > 0) || f.PerRiga < 1 || f.Righe < 1 ||
        (trave ? quote.back() < f.E2Piastra - 1e-9 : (f.PerRiga - 1) * a1 + 2 * f.E1Piastra > H + 1e-9))
        return rifiuta("i bulloni non entrano nell'altezza della piastra d'attacco (" +
                       Mm(H) + " mm)");
    // The plate bears on the support's face across its grain below: a
    // block of depth c at fc,90,d (kc,90 1) on the wing's half of the
    // plate's width, its centre c / 2 up the pivot; c from the bolts'
    // pulls it balances, found by repeating (it settles in a few rounds).
    r.MFissaggio = V * d.Leva;
    const double W = (d.b + 2 * d.tPiastra + 2 * AlaFissaggio(d)) / 2, fc90d = f.kmod * f.fc90k1 / f.GammaM;
    const double basso = quote.back();
    // Each height holds a line of bolts: a row across the grain on a
    // column, one along it on a main beam.
    const int perQuota = trave ? f.PerRiga : f.Righe;
    double c = 0, alto = 0, somma = 0;
    for (int k = 0; k < 50; ++k) {
        somma = 0, alto = 0;
        double tiri = 0;
        for (const double q : quote) {
            const double y = q - c / 2;
            somma += perQuota * y * y;
            alto = std::max(alto, y);
            tiri += perQuota * y;
        }
        const double nuovo = somma > 0 && fc90d > 0 && W > 0 ? r.MFissaggio * tiri / somma / (fc90d * W) : 0;
        if (std::abs(nuovo - c) < 1e-9 || nuovo >= basso) {
            c = nuovo;
            break;
        }
        c = nuovo;
    }
    r.BloccoFissaggio = c;
    // A depth against a height: checked as their ratio (the table's
    // figures are forces).
    r.Verifiche.push_back({"Fissaggio al supporto: zona compressa sotto la piastra d'attacco (sotto i bulloni)",
                           basso > 0 ? c / basso : 2.0, 1.0, basso > 0});
    r.TiroMassimo = somma > 0 ? r.MFissaggio * alto / somma : 0;
    const int n = f.PerRiga * f.Righe;
    r.FassialeFissaggio = std::abs(d.N) / 2 + n * r.TiroMassimo;
    f.F = V;
    f.Fassiale = r.FassialeFissaggio;
    r.Fissaggio = VerificaUnioneLegno(f);
    for (const auto& v : r.Fissaggio.Verifiche) {
        auto w = v;
        w.Nome = "Fissaggio al supporto: " + v.Nome;
        r.Verifiche.push_back(w);
    }
    if (!r.Fissaggio.Progettato) {
        rifiuta(r.Fissaggio.Messaggio);
        r.Errore = r.Fissaggio.Errore;
        return false;
    }
    return true;
}

} // namespace

bool FissaggioSuTrave(const TDatiUnioneLegno& f) { return f.Alfa1 > 45; }

double GammaM0Scarpa(const TDatiAppoggioLegno& d)
{
    // A file of the designer may keep a larger factor typed for the shoe;
    // none may go below the code's, which a file of a laxer code or a
    // damaged field would do.
    const double codice = GammaM0();
    return d.GammaM0 > 0 && std::isfinite(d.GammaM0) ? std::max(d.GammaM0, codice) : codice;
}

double AlaFissaggio(const TDatiAppoggioLegno& d)
{
    const auto& f = d.Fissaggio;
    if (!FissaggioSuTrave(f))
        return f.h1;
    return PrimoBulloneFissaggio(d) + (f.PerRiga > 1 ? (f.PerRiga - 1) * f.Distanze.a1 : 0.0) + f.E1Piastra;
}

double PrimoBulloneFissaggio(const TDatiAppoggioLegno& d)
{
    const auto& f = d.Fissaggio;
    return FissaggioSuTrave(f) ? DistanzeMinimeLegno(f.Connettore, f.d, f.Alfa1).a3t : f.Distanze.a4t;
}

std::vector<double> QuoteBulloniFissaggio(const TDatiAppoggioLegno& d)
{
    const auto& f = d.Fissaggio;
    const double H = d.h + d.tPiastra;
    std::vector<double> q;
    if (FissaggioSuTrave(f))
        for (int j = 0; j < std::max(f.Righe, 1); ++j)
            q.push_back(H - f.Distanze.a4c - j * (f.Righe > 1 ? f.Distanze.a2 : 0.0));
    else
        for (int i = 0; i < std::max(f.PerRiga, 1); ++i)
            q.push_back(H - f.E1Piastra - i * (f.PerRiga > 1 ? f.Distanze.a1 : 0.0));
    return q;
}

double LarghezzaSedeAppoggio(const TDatiAppoggioLegno& d, const TAppoggioLegno& r)
{
    const double aFilo = d.b + 2 * d.tPiastra;
    if (!d.Scarpa && d.ConPiastraCls && r.PiastraCls.Progettato)
        return std::max(r.PiastraCls.B, aFilo);
    return aFilo;
}

void SaldatureAppoggioLegno(const TDatiAppoggioLegno& d, TAppoggioLegno& r)
{
    // fu and βw of the grade (EN 10025-2 for t <= 40 mm; Table 4.1).
    static const struct {
        double fy, fu, betaW;
    } acciai[] = {{235, 360, 0.80}, {275, 430, 0.85}, {355, 510, 0.90}};
    const auto* g = std::find_if(std::begin(acciai), std::end(acciai),
                                 [&](const auto& x) { return std::abs(x.fy - d.fyPiastra) < 0.5; });
    const double t = d.tPiastra;
    if (!(t > 0) || !(d.h > 0) || !(d.l > 0))
        return;
    if (g == std::end(acciai)) {
        // A steel whose fu the check does not know: the fillets are not
        // sized, and the shoe does not read as holding without them.
        TVerifica v{"Saldature d'angolo " + std::string(d.Scarpa ? "della scarpa" : "dell'appoggio") +
                        " non calcolate (acciaio fy " + CifreIntere(d.fyPiastra) +
                        " N/mm² non previsto: da verificare a parte)",
                    0, 0, false};
        v.Unita = TUnitaVerifica::ForzaPerMm;
        r.Verifiche.push_back(v);
        return;
    }
    const double V = std::max(d.V, d.Vsu) / 2, N = std::abs(d.N) / 2;
    // The flaps' length along the member, as the bill cuts them.
    const double gioco = d.Scarpa ? std::max(0.0, d.Leva - d.l / 2) : 0.0;
    const auto& u = d.Bulloni;
    const double a1 = d.ConBulloni && u.PerRiga > 1 ? u.Distanze.a1 : 0;
    const double ultimo = d.ConBulloni ? gioco + u.Distanze.a3t + (u.PerRiga - 1) * a1 + u.E1Piastra : 0;
    const double ala = std::max(gioco + d.l, ultimo);
    // The most loaded line's force with k lines of each flap on the seat.
    const auto forza = [&](int k) {
        if (d.Scarpa) {
            // Two lines of h on the back plate: the shear along them, N
            // across and the moment's extreme fibre; the shear along the
            // seat's.
            const double h = d.h;
            return std::max(std::hypot(V / (2 * h), N / (2 * h) + V * d.Leva / (h * h / 3)), V / (k * ala));
        }
        // On the seat over the contact: N along, the uplift and N's moment
        // at the member's mid-depth across (k lines' modulus k l² / 6).
        const double l = d.l;
        return std::hypot(N / (k * l), std::max(d.Vsu, 0.0) / 2 / (k * l) + N * d.h / 2 / (k * l * l / 6));
    };
    const double fvw = ResistenzaSaldaturaUnitaria(g->fu, g->betaW);
    const double massimo = std::floor(0.7 * t + 1e-9);
    const auto gola = [&](double f) {
        return std::min(std::max(3.0, std::ceil(f / fvw - 1e-9)), std::max(massimo, 3.0));
    };
    // A flap's outer fillet on the seat needs the seat beyond the flap's
    // outer face by its leg; on a seat cut flush with it the corner is not
    // there and the inner line carries the flap alone.
    const double sbalzo = (LarghezzaSedeAppoggio(d, r) - d.b - 2 * t) / 2;
    int k = 2;
    double f = forza(2);
    if (sbalzo + 1e-9 < gola(f) * std::sqrt(2.0))
        k = 1, f = forza(1);
    const double a = gola(f);
    r.CordoniAlaSede = k;
    if (d.Scarpa) {
        r.LSaldatureAttacco = 2 * 2 * d.h;
        r.LSaldatureSede = 2 * k * ala;
        r.LSaldatureSedeAttacco = 2 * (d.b + 2 * t);
    } else
        r.LSaldatureSede = 2 * k * d.l;
    r.GolaSaldature = a;
    r.fwEdSaldature = f;
    r.fwRdSaldature = a * fvw;
    TVerifica v{"Saldature d'angolo " + std::string(d.Scarpa ? "della scarpa" : "dell'appoggio") + " (a = " +
                    MmFoglio(a) + " mm)",
                f, r.fwRdSaldature, true};
    v.Unita = TUnitaVerifica::ForzaPerMm;
    r.Verifiche.push_back(v);
}

TAppoggioLegno VerificaAppoggioLegno(const TDatiAppoggioLegno& d)
{
    TAppoggioLegno r;
    const auto positivo = [](double v) { return std::isfinite(v) && v > 0; };
    if (!positivo(d.b) || !positivo(d.h) || !positivo(d.l) || !positivo(d.bContatto) || !positivo(d.fc90k) ||
        !positivo(d.kmod) || !positivo(d.GammaMLegno) || !std::isfinite(d.V) || d.V < 0 || !std::isfinite(d.N) ||
        !std::isfinite(d.Vsu) || d.Vsu < 0 || (d.Scarpa && (!positivo(d.tPiastra) || !positivo(d.fyPiastra))) ||
        (!d.Scarpa && (!positivo(d.fkSupporto) || !positivo(d.GammaMSupporto)))) {
        r.Errore = ERR_DatiNonValidi;
        r.Messaggio = TestoErrore(ERR_DatiNonValidi);
        return r;
    }
    r.Progettato = true;
    // The member's end stands on the seat: no timber beyond the contact on
    // the end's side, the member running on over the other.
    r.kc90 = Kc90(d.Lamellare, d.Specie, d.l, d.l1, d.h);
    r.lef = LunghezzaEfficace90(d.l, 0, d.l1, d.l1);
    r.Aef = d.bContatto * r.lef;
    r.fc90d = d.kmod * d.fc90k / d.GammaMLegno;
    r.Fc90Rd = r.kc90 * r.fc90d * r.Aef;
    r.Verifiche.push_back({"Compressione ortogonale alla fibratura dell'elemento appoggiato", d.V, r.Fc90Rd, true});
    if (d.Scarpa) {
        // The seat spans the member's width between the flaps under V
        // spread on it; each flap, as deep as the member, cantilevers half
        // of V from the back plate to the contact's centre, its bending
        // reduced by a shear over half its resistance (EN 1993-1-1 6.2.8).
        const double fyd = d.fyPiastra / GammaM0Scarpa(d);
        r.MFondoEd = d.V * d.b / 8;
        r.MFondoRd = d.l * d.tPiastra * d.tPiastra / 4 * fyd;
        r.VAlaEd = d.V / 2;
        r.VAlaRd = d.h * d.tPiastra * fyd / std::sqrt(3.0);
        r.MAlaEd = d.V / 2 * d.Leva;
        const double rho = r.VAlaEd > 0.5 * r.VAlaRd ? std::pow(2 * r.VAlaEd / r.VAlaRd - 1, 2) : 0.0;
        r.MAlaRd = (1 - rho) * d.tPiastra * d.h * d.h / 4 * fyd;
        // The bending checks as ratios (the table's forces are in kN).
        r.Verifiche.push_back({"Flessione del fondo della scarpa", r.MFondoEd / r.MFondoRd, 1.0, true});
        r.Verifiche.push_back({"Taglio di ciascuna ala della scarpa", r.VAlaEd, r.VAlaRd, true});
        r.Verifiche.push_back({"Flessione di ciascuna ala della scarpa", r.MAlaRd > 0 ? r.MAlaEd / r.MAlaRd : 2.0,
                               1.0, r.MAlaRd > 0});
        if (d.ConFissaggio) {
            if (!Fissaggio(d, r))
                return r;
        } else
            r.Mancante = "fissaggio della scarpa al supporto (piastra d'attacco, connettori o ancoraggi) da verificare "
                         "a parte";
    } else {
        // The seat rests on the support: under the contact a column along
        // its grain, a beam across it on both sides of the contact.
        const double A = d.bContatto * d.l;
        switch (d.Supporto) {
        case TSupportoAppoggio::LegnoColonna:
            r.ASupporto = A;
            r.fdSupporto = d.kmod * d.fkSupporto / d.GammaMSupporto;
            r.FSupportoRd = r.fdSupporto * A;
            r.Verifiche.push_back({"Compressione parallela alla fibratura del supporto", d.V, r.FSupportoRd, true});
            break;
        case TSupportoAppoggio::LegnoTrave:
            r.lefSupporto = LunghezzaEfficace90(d.bContatto, d.l1Supporto, d.l1Supporto, d.l1Supporto);
            r.ASupporto = r.lefSupporto * d.l;
            r.fdSupporto = d.kmod * d.fkSupporto / d.GammaMSupporto;
            r.FSupportoRd = r.fdSupporto * r.ASupporto;
            r.Verifiche.push_back({"Compressione ortogonale alla fibratura del supporto", d.V, r.FSupportoRd, true});
            break;
        case TSupportoAppoggio::Calcestruzzo:
            r.ASupporto = A;
            r.fdSupporto = 0.85 * d.fkSupporto / d.GammaMSupporto;
            r.FSupportoRd = r.fdSupporto * A;
            r.Verifiche.push_back({"Pressione di contatto sul calcestruzzo", d.V, r.FSupportoRd, true});
            break;
        }
        if (d.ConBulloni)
            r.Mancante = "fissaggio dell'appoggio al supporto contro lo sforzo normale e il sollevamento da "
                         "verificare a parte";
    }
    if (d.ConBulloni) {
        r.Bulloni = VerificaUnioneLegno(d.Bulloni);
        for (const auto& v : r.Bulloni.Verifiche) {
            auto w = v;
            w.Nome = "Bulloni delle ali: " + v.Nome;
            r.Verifiche.push_back(w);
        }
        if (!r.Bulloni.Progettato) {
            r.Progettato = false;
            r.Errore = r.Bulloni.Errore;
            r.Messaggio = "bulloni delle ali: " + r.Bulloni.Messaggio;
            return r;
        }
    }
    // A bearing's seat plate or a shoe's back plate anchored to the
    // concrete: its checks are the joint's, nothing of the fixing left.
    if (d.ConPiastraCls) {
        auto f = d.PiastraCls;
        if (d.Scarpa) {
            // The shoe's moment about the face; the axial force along the
            // member square to it, a pull or a thrust.
            f.Scarpa = f.Faccia = f.Bicchiere = true;
            f.b = d.b, f.h = f.LAnima = d.h, f.tAnima = d.tPiastra;
            f.Nc = f.Nt = std::abs(d.N), f.V = d.V, f.Vsu = d.Vsu, f.Leva = d.Leva;
        } else {
            f.b = d.b, f.h = f.LAnima = d.l, f.tAnima = d.tPiastra;
            f.Nc = d.V, f.Nt = d.Vsu, f.V = std::abs(d.N);
        }
        r.DatiPiastraCls = f;
        r.PiastraCls = ProgettaPiastraBaseLegno(f);
        const std::string nome = d.Scarpa ? "piastra d'attacco" : "piastra d'appoggio";
        for (auto v : r.PiastraCls.Verifiche) {
            v.Nome = (d.Scarpa ? "Piastra d'attacco: " : "Piastra d'appoggio: ") + v.Nome;
            r.Verifiche.push_back(v);
        }
        if (!r.PiastraCls.Progettato) {
            r.Progettato = false;
            r.Errore = r.PiastraCls.Errore;
            r.Messaggio = nome + ": " + r.PiastraCls.Messaggio;
            return r;
        }
        r.Mancante.clear();
    }
    SaldatureAppoggioLegno(d, r);
    if (!r.Verificato() && r.Messaggio.empty())
        if (const auto* g = r.Governante())
            r.Messaggio = g->Nome + " non soddisfatta";
    return r;
}

} // namespace udf::progettisti
