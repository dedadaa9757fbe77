// The stirrups of a beam-line elevation, zone by zone where the shear check
// placed them, with one dimension line per zone under the beam; the wall
// names under the pieces on a wall and the starter bars of the walls that
// stand on the spans.
#include <algorithm>
#include <cmath>

#include "checkdata/drawing/UGestioneDatiLayer.h"
#include "checkdata/preparation/UFunzioniVerifiche.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "drawings/travate/UGraficizzazione_Travata.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Formato.h"
#include "platform/vantor/Matematica.h"

namespace drawings {

namespace M = vantor::Matematica;
using namespace checkdata;

namespace {

TPointS Avanti(const TPointS& P, double ang, double d)
{
    TPointS Q;
    M::Polar(P, ang, d, Q);
    return Q;
}

// Distance from P along `ang` to the line through a and b (0 when parallel).
float Portata(const TPointS& P, double ang, const TPointS& a, const TPointS& b)
{
    const TPointS Q = Avanti(P, ang, 100);
    int codice = 0;
    float X = 0, Y = 0;
    M::Inters(P.X, P.Y, Q.X, Q.Y, a.X, a.Y, b.X, b.Y, X, Y, codice, 2);
    if (codice == 4 || codice == 5)
        return 0;
    const double d = std::hypot(X - P.X, Y - P.Y);
    // Projecting the crossing onto the direction gives the sign that hypot loses. With P at the
    // origin, ang 0 and a crossing at X = -30, d is 30, dot is -30 and the result is -30.
    const double dot = (X - P.X) * std::cos(ang) + (Y - P.Y) * std::sin(ang);
    return static_cast<float>(dot >= 0 ? d : -d);
}

} // namespace

// TestoSopra goes a quarter turn counter-clockwise from the direction P1 to P2 and TestoSotto on
// the opposite side, both centred on the midpoint. Swapping P1 and P2 therefore swaps the sides.
// An empty text is skipped.
void ScriviTestiQuotaStaffe(const TContestoDisegno& ctx, const TControlloDxf& c, bool Scambia, const TPointS& P1,
                            const TPointS& P2, const std::string& TestoSotto, const std::string& TestoSopra)
{
    float o1 = c.Vd() ? 8.0f : 4.0f, o2 = c.Vd() ? 8.0f : 14.0f;
    if (Scambia)
        std::swap(o1, o2);
    // The zone's mark (diameter and spacing) at a mark's printed height,
    // as far off the line as its height asks; the zone's length a figure.
    const float hm = AltezzaMarcaFerroDxf(ctx, 10);
    // This comes after the swap, so it always stretches the distance of the upper text, the one
    // printed at height hm. With hm 15 an offset of 4 becomes 6.
    o1 *= hm / 10;
    ScalaAltezzaTesto(ctx, o1);
    ScalaAltezzaTesto(ctx, o2);
    const double a = M::RotazRad(P1, P2);
    const TPointS Mp{(P1.X + P2.X) / 2, (P1.Y + P2.Y) / 2};
    const std::string liv = NomeLivelloDisegno(GDL_LIV_STAFFEQ);
    const float rot = static_cast<float>(2 * M::PiGreco - a);
    if (!TestoSopra.empty()) {
        const TPointS T = Avanti(Mp, a + M::PiGreco / 2, o1);
        ScriviTestoDxf(ctx, c, T.X, T.Y, TestoSopra, "CC", hm, rot, liv, true);
    }
    if (!TestoSotto.empty()) {
        const TPointS T = Avanti(Mp, a - M::PiGreco / 2, o2);
        ScriviTestoDxf(ctx, c, T.X, T.Y, TestoSotto, "CC", 10, rot, liv, true);
    }
}

// Works once per span, from its first piece p. Each stirrup abscissa is walked along the mid-depth
// axis, bending where the bars change slope, while QuotaZonaStaffe closes a dimension line at each
// zone end and each bend.
void DisegnaStaffeTravata(TDatiTravata& t, TContestoDisegno& ctx, const TControlloDxf& c)
{
    const int n = t.NumTratti;
    const std::string livS = NomeLivelloDisegno(GDL_LIV_STAFFE), livQ = NomeLivelloDisegno(GDL_LIV_STAFFEQ);
    int ultima = 0;
    // All the counts are cleared first because the main loop skips pieces. The stirrups of a span
    // are then counted on its first piece alone.
    for (int p = 1; p <= n; ++p)
        t.StaffeTratto[p] = 0;
    for (int p = 1; p <= n; ++p) {
        const int s = t.CampataTratto[p];
        const auto& e = CampataTravata(t, s);
        if (e.Campata == ultima || e.Campata <= 0)
            continue;
        ultima = e.Campata;
        // A support piece has no beam section: no stirrups to lay out.
        if (e.TipoTra == 0)
            continue;
        const TCampata& Campata = t.Campate.at(static_cast<std::size_t>(s - 1));
        float h = 20;
        ScalaAltezzaTesto(ctx, h);
        if (Campata.Mater != MatCA)
            continue;
        float Luce = 0;
        std::vector<std::vector<float>> zone;
        PosizioniFerriSezioneCampata(t, Campata, s, Luce, zone);
        if (zone.empty())
            continue;
        const auto st = StaffeCampataTravata(t, s);
        const std::vector<float> posati = checkdata::PassiStaffePosate(zone);
        const int nb = std::clamp(st.NumBlocchi, 0, 3);
        const int nAste = Campata.Aste.Conta();
        const float H = t.AltezzeTratto[p][0];
        float alfa = 0;
        AngoloSegmento(t.LineaFerriSup[p].s, t.LineaFerriSup[p].D, alfa);
        TPointS P0 = t.PuntoAppoggio[p];
        // The level offsets of the record run with the line (see the layout).
        if (t.TravataCorrente.Ncamp > 1)
            P0.Y += e.DeltaZi;
        // From the top line down to mid-depth. The drop is vertical, so dividing by the cosine
        // keeps the axis H/2 from the top line measured square to it: with H 50 it is 25 on a
        // level beam and 50 at a 60 degree slope.
        P0.Y -= H / 2 / std::cos(alfa);
        // A reversed span is walked from its other end, so both the half connection and the first
        // stirrup distance come from the end-side fields.
        float off = e.InvCampata ? Campata.ConFi3D / 2 : Campata.ConIn3D / 2;
        if (Campata.UsaDistanzeStaffa)
            off += e.InvCampata ? Campata.Dist3DUltimStaffa : Campata.Dist3DPrimaStaffa;
        P0 = Avanti(P0, alfa, off);
        // m is the bar being walked and sh the abscissa already used up to P0. A stirrup at
        // abscissa a therefore lies a - sh beyond P0.
        int m = 1;
        float sh = 0;
        // Distance from the present P0 to the line that closes bar mm. It reads P0 and alfa by
        // reference, so it must be called again after either of them or m changes. The min keeps
        // the index within the last support point.
        auto reach = [&](int mm) {
            const int q = std::min(p + mm, n + 1);
            return Portata(P0, alfa, t.PuntoAppoggio[q], t.LineaIntradosso[q - 1].D);
        };
        float R = reach(m);
        bool aperta = false;
        TPointS A{}, B{};
        double alfaZona = alfa;
        // Closes the open dimension line from A to B. A zone whose ends coincide, as with a single
        // stirrup, draws nothing but is still closed.
        auto QuotaZonaStaffe = [&](int zona) {
            if (!aperta)
                return;
            const float L = M::Distanza(A, B);
            if (L > 0) {
                const double giu = alfaZona - M::PiGreco / 2;
                // A and B lie on the mid-depth axis, so H/2 reaches the underside and h is the
                // clearance below it.
                const TPointS a = Avanti(A, giu, H / 2 + h), b = Avanti(B, giu, H / 2 + h);
                for (const TPointS& q : {a, b}) {
                    const TPointS t1 = Avanti(q, alfaZona + M::PiGreco / 2, 5), t2 = Avanti(q, giu, 5);
                    ScriviLineaDxf(c, t1.X, t1.Y, t2.X, t2.Y, livQ);
                }
                ScriviLineaDxf(c, a.X, a.Y, b.X, b.Y, livQ);
                // Block number, counted from the far end on a reversed span: with three blocks,
                // zone 0 is block 3 and zone 2 is block 1. It picks the fallback spacing and the
                // editor letter, 1 giving A.
                const int k = e.InvCampata ? nb - zona : zona + 1;
                // The spacing as laid (mm, printed in cm cut down to the
                // hundredth, never over what is drawn and billed): 112.5 cm
                // designed at 11 lays 11 gaps of 10.227, read "10.22".
                const float posato = zona >= 0 && static_cast<std::size_t>(zona) < posati.size()
                                         ? posati[static_cast<std::size_t>(zona)]
                                         : 0.0f;
                const double passoMm = posato > 0 ? posato : st.Passo(std::clamp(k, 1, 3));
                std::string sopra = "\xC3\xB8" + std::to_string(st.Dia) + "/" +
                                    vantor::FormatoDecimaliMax(std::floor(passoMm * 10 + 0.1) / 100, 2);
                // The number of legs is written only when it exceeds the usual two. The 0.1 added
                // in the figure above keeps a spacing held as 99.999 mm from being cut to 9.99
                // instead of 10.
                if (st.NumBracci > 2)
                    sopra += "(" + std::to_string(st.NumBracci) + " br)";
                // The 0.49 added before rounding leans the printed length upwards.
                std::string sotto = std::to_string(ArrotondaPari(L + 0.49));
                if (t.ModoEditor)
                    sotto += std::string(" (") + static_cast<char>(64 + k) + ")";
                ScriviTestiQuotaStaffe(ctx, c, false, a, b, sotto, sopra);
            }
            aperta = false;
        };
        for (std::size_t z = 0; z < zone.size(); ++z) {
            for (const float ab : zone[z]) {
                // The positions come in mm, while the drawing works in cm.
                const float a = ab / 10;
                if (a - sh > R && m < nAste) {
                    const float inc = t.InclinazioneAsta[s][m + 1];
                    // On an unchanged slope P0 stays where it is, so only the reach grows and the
                    // dimension line runs on through the joint.
                    if (inc == alfa) {
                        m = m + 1;
                        R = reach(m);
                    } else {
                        const TPointS Bz = B;
                        // The line must be closed before alfa and P0 move. The same zone then
                        // continues with a second dimension line on the new slope, starting from
                        // its last stirrup before the bend.
                        QuotaZonaStaffe(static_cast<int>(z));
                        P0 = Avanti(P0, alfa, R);
                        // With R 300 and a stirrup at 320, P0 moves 300 to the bend, sh becomes
                        // 300 and the stirrup falls 20 along the new bar. R has to be added before
                        // reach overwrites it.
                        sh += R;
                        m = m + 1;
                        alfa = inc;
                        R = reach(m);
                        A = Bz;
                        aperta = true;
                        alfaZona = alfa;
                    }
                }
                const TPointS Q = Avanti(P0, alfa, a - sh);
                // The stirrup is drawn square to the bar and stops at the cover on both faces: H
                // 50 with cover 3 gives 22 each side of the axis.
                const float mezza = H / 2 - ctx.CopriferroCorrente;
                const TPointS S1 = Avanti(Q, alfa + M::PiGreco / 2, mezza), S2 = Avanti(Q, alfa - M::PiGreco / 2, mezza);
                ScriviLineaDxf(c, S1.X, S1.Y, S2.X, S2.Y, livS);
                t.StaffeTratto[p] += 1;
                if (!aperta) {
                    aperta = true;
                    A = Q;
                    alfaZona = alfa;
                }
                B = Q;
            }
            QuotaZonaStaffe(static_cast<int>(z));
            // The next zone opens at the last stirrup of this one.
            if (!zone[z].empty()) {
                aperta = true;
                A = B;
                alfaZona = alfa;
            }
        }
    }
}

// Names are written once per run of pieces of the same span, for beams with a wall below and for
// support pieces, which are themselves read as walls.
void ScriviNomiPareti(const TDatiTravata& t, TContestoDisegno& ctx, const TControlloDxf& c,
                      const nubrel::TInputMovra& Modello)
{
    const std::string liv = NomeLivelloDisegno(GDL_LIV_TESTI);
    int ultima = 0;
    for (int p = 1; p <= t.NumTratti; ++p) {
        const int s = t.CampataTratto[p];
        const auto& e = CampataTravata(t, s);
        if (!(e.ParInf.Num > 0 || e.TipoTra == 0))
            continue;
        if (s == ultima)
            continue;
        ultima = s;
        TParete par;
        int numero = 0;
        float prof = 0;
        TParete::FileApri(false);
        try {
            if (e.ParInf.Num > 0) {
                const auto muro = Modello.Muri.getMuro(e.ParInf.Num, e.ParInf.Pia);
                // The verification index counts from 1 and the file records from 0.
                if (muro.IndiceVerifica > 0)
                    par.FileRead(muro.IndiceVerifica - 1);
                numero = e.ParInf.Num;
                prof = t.AltezzeTratto[p][0];
            } else {
                par.FileRead(std::abs(e.Campata) - 1);
                if (par.Elem.Conta() > 0) {
                    // A support piece has no wall number of its own, so it is found from the
                    // global number of the wall's first element. It stays 0 if the wall has no
                    // elements.
                    int pp = 0, nn = 0;
                    Modello.Muri.getMuroGlob(std::abs(par.Elem.Id[1].Glob), pp, nn);
                    numero = nn;
                }
            }
        } catch (...) {
            // The wall file is opened and closed through static calls, so it has to be closed here
            // before the error travels on.
            TParete::FileChiudi();
            throw;
        }
        TParete::FileChiudi();
        if (par.Mater != MatCA && par.TipoMuratura != TMuratura_Arm)
            continue;
        const TPointS a = t.PuntoAppoggio[p], b = t.PuntoAppoggio[p + 1];
        // A wall up to 50 high is labelled at its foot, a taller one at mid-height: 40 drops the
        // text by 40, 300 by 150. For beams prof first brings it below the beam.
        const float y = (a.Y + b.Y) / 2 - prof - (par.H <= 50 ? par.H : par.H / 2);
        ScriviTestoDxf(ctx, c, (a.X + b.X) / 2, y, "Parete " + std::to_string(numero), "CC", 10, 0, liv, true);
    }
}

void DisegnaRipreseVerticaliPareti(TDatiTravata& t, TContestoDisegno& ctx, const TControlloDxf& c,
                                   const nubrel::TInputMovra& Modello)
{
    // Ends up as the longest starter drawn on the whole line, or 0 when there are none.
    t.AltezzaRipreseVerticali = 0;
    const std::string livB = NomeLivelloDisegno(GDL_LIV_PAR_VERT_IMP), livT = NomeLivelloDisegno(GDL_LIV_FERRIQ);
    for (int i = 1; i <= t.NumTratti; ++i) {
        const int s = t.CampataTratto[i];
        const auto& e = CampataTravata(t, s);
        if (e.Campata <= 0 || e.ParSup.Num <= 0)
            continue;
        if (t.Campate.at(static_cast<std::size_t>(s - 1)).Mater != MatCA)
            continue;
        nubrel::TMur muro;
        try {
            muro = Modello.Muri.getMuro(e.ParSup.Num, e.ParSup.Pia);
        } catch (const vantor::EMovra&) {
            // A wall the model cannot supply just leaves its piece without starters.
            continue;
        }
        if (muro.IndiceVerifica <= 0)
            continue;
        TParete par;
        TParete::FileApri(false);
        par.FileRead(muro.IndiceVerifica - 1);
        TParete::FileChiudi();
        if (par.Mater != MatCA)
            continue;
        const float theta = AscissaFerroCampataTravata(t, i);
        // The vertical bars the wall check designed.
        const float D = par.Arm_Vert.DiametroProgetto, S = par.Arm_Vert.Interax;
        // S is also the step of the loop below, which would never end with a zero spacing.
        if (S < 1)
            continue;
        const TPointS a = t.PuntoAppoggio[i], b = t.PuntoAppoggio[i + 1];
        const float L = M::Distanza(a, b) - std::cos(theta) * t.Dimpsu[i + 1] / 2;
        // Starters 40 bar diameters long (D in mm, the length in cm).
        const float Lr = 4 * D;
        t.AltezzaRipreseVerticali = std::max(t.AltezzaRipreseVerticali, Lr);
        // The first bar stands past half the support width, the cover and half its own diameter, D
        // / 20 being that half turned from mm to cm. Bars stop before the half width of the next
        // support.
        for (float q = std::cos(theta) * (D / 20 + t.Dimpsu[i] / 2 + par.Cop); q < L; q += S) {
            const TPointS Q = Avanti(a, theta, q);
            // Each starter runs vertically even on a sloping beam, from the bottom cover up to Lr
            // above the top line.
            ScriviLineaDxf(c, Q.X, Q.Y - t.AltezzeTratto[i][0] + ctx.CopriferroCorrente, Q.X, Q.Y + Lr, livB);
        }
        const std::string nota = std::string(par.Sismica ? "Rip. Vert. : Vedi Parete dissipativa "
                                                         : "Rip. Vert. : Vedi Parete non dissipativa ") +
                                 std::to_string(par.NumParBase);
        float y = (a.Y + b.Y) / 2 + Lr;
        if (!ctx.Pref->VisCodiceSezione)
            y += 10;
        ScriviTestoDxf(ctx, c, (a.X + b.X) / 2, y, nota, "CC", 10, -theta, livT, true);
    }
}

} // namespace drawings
