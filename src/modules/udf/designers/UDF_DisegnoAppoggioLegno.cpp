// The outline of a designed shoe or bearing of a timber member: the
// member's end in it seen from the side, with the seat, a flap and its
// bolts' holes, and the section across the member at the seat, with the
// chains of their sizes, on an A4 sheet at 1:5 with its title box; a
// shoe bolted to its support also its back plate with the wings' bolts.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "modules/udf/designers/UDF_UnioniLegno.h"
#include "platform/vantor/Impaginato.h"

namespace udf::progettisti {

std::vector<std::filesystem::path> DisegnaAppoggioLegno(const std::filesystem::path& nome,
                                                        const TDatiAppoggioLegno& d, const TAppoggioLegno& p)
{
    if (!p.Progettato)
        return {};
    const double t = d.tPiastra, h = d.h, b = d.b, l = d.l;
    // The member's end clear of the shoe's back plate (its contact from
    // there: the lever of the flaps is this gap and half the contact);
    // a bearing's member ends where its seat begins.
    const double gioco = d.Scarpa ? std::max(0.0, d.Leva - l / 2) : 0.0;
    // The flaps reach past the contact over the bolts with the plate's end
    // distance beyond the last one.
    const auto& u = d.Bulloni;
    const bool bulloni = d.ConBulloni && p.Bulloni.Progettato;
    const double a1 = bulloni && u.PerRiga > 1 ? u.Distanze.a1 : 0, a2 = bulloni && u.Righe > 1 ? u.Distanze.a2 : 0;
    const double a3 = bulloni ? u.Distanze.a3t : 0;
    const double xUltimo = bulloni ? gioco + a3 + (u.PerRiga - 1) * a1 : 0;
    const double ala = std::max(gioco + l, bulloni ? xUltimo + u.E1Piastra : 0.0);
    const double lungo = ala + std::max(150.0, 0.5 * ala);
    // The side view: x along the member from the support's face (shoe) or
    // the seat's start (bearing), y up from the seat's top face.
    const double x0 = d.Scarpa ? t : 0.0;
    const double sup = 120; // the support drawn cut, this far from the seat
    const double sezione = b + 2 * t;
    // A seat wider than the flaps' outline (a bearing's plate on concrete)
    // reaches this far past each flap's outer face.
    const double sbalzo = std::max(0.0, (LarghezzaSedeAppoggio(d, p) - sezione) / 2);
    const double spazio = 200; // between the two views, for the chains
    const double mx = d.Scarpa ? sup + 60 : 80, my = t + (d.Scarpa ? 120 : sup + 60), ht = 12.5;
    // The fillets as the checks sized them, named in the legend.
    const bool saldate = p.GolaSaldature > 0;
    // (The section's symbol of its fillets reaches out to its right.)
    const double larghezza = mx + x0 + lungo + spazio + sezione + 2 * sbalzo + 120 + (saldate ? 40 : 0),
                 altezza = my + h + 160 + (saldate ? 30 : 0);

    vantor::TImpaginato imp;
    ApriTavolaUnioneLegno(imp, nome, 5, d.Scarpa ? "Scarpa in acciaio" : "Appoggio in acciaio",
                          {"LEGNO", "SUPPORTO", "PIASTRA", "SALDATURE", "CONNETTORI", "QUOTE", "TESTI"});
    imp.IngombroDisegno(larghezza, altezza);
    const auto P = [&](double x, double y) {
        return vantor::TPointS{static_cast<float>(x + mx), static_cast<float>(y + my)};
    };
    const auto Rett = [&](double xa, double ya, double xb, double yb, const char* layer) {
        const std::vector<vantor::TPointS> r{P(xa, ya), P(xb, ya), P(xb, yb), P(xa, yb)};
        imp.PolyS(r, 4, 1, layer, 0);
    };
    const auto T = [&](const std::string& s, double x, double y, float rot = 0) {
        const auto a = P(x, y);
        imp.Testo2S(s, "CC", a.X, a.Y, static_cast<float>(ht), rot, "TESTI");
    };
    // A chain of dimensions: a line with a tick at every station and each
    // length written over its middle.
    const auto Catena = [&](const std::vector<double>& st, bool orizzontale, double pos) {
        const auto Q = [&](double s, double q) { return orizzontale ? P(s, q) : P(q, s); };
        const auto a = Q(st.front(), pos), e = Q(st.back(), pos);
        imp.LineaS(a.X, a.Y, e.X, e.Y, "QUOTE");
        for (size_t k = 0; k < st.size(); ++k) {
            const auto v = Q(st[k], pos - 8), w = Q(st[k], pos + 8);
            imp.LineaS(v.X, v.Y, w.X, w.Y, "QUOTE");
            if (k + 1 < st.size() && st[k + 1] - st[k] > 1e-6) {
                const auto c = Q((st[k] + st[k + 1]) / 2, pos + (orizzontale ? 14 : -14));
                imp.Testo2S(MmFoglio(st[k + 1] - st[k]), "CC", c.X, c.Y, static_cast<float>(ht),
                            orizzontale ? 0.f : 90.f, "TESTI");
            }
        }
    };

    // Side view.
    if (d.Scarpa) {
        // The support's face at x = 0, the back plate on it as high as the
        // flaps and the seat under them.
        Rett(-sup, -t - 80, 0, h + 80, "SUPPORTO");
        Rett(0, -t, t, h, "PIASTRA");
        Rett(t, -t, x0 + ala, 0, "PIASTRA");
    } else {
        Rett(-40, -t - sup, l + 40, -t, "SUPPORTO");
        Rett(0, -t, l, 0, "PIASTRA");
    }
    Rett(x0, 0, x0 + ala, h, "PIASTRA");
    Rett(x0 + gioco, 0, x0 + lungo, h, "LEGNO");
    if (bulloni)
        for (int j = 0; j < u.Righe; ++j)
            for (int i = 0; i < u.PerRiga; ++i) {
                const auto c = P(x0 + gioco + a3 + i * a1, u.Distanze.a4c + j * a2);
                imp.CerchioS(c.X, c.Y, static_cast<float>(p.Bulloni.d0 / 2), "CONNETTORI");
            }
    // Along the member: the gap, the contact; the bolts from the member's
    // end and the flap's end beyond them.
    std::vector<double> sotto{x0};
    if (gioco > 0)
        sotto.push_back(x0 + gioco);
    sotto.push_back(x0 + gioco + l);
    Catena(sotto, true, -t - (d.Scarpa ? 50 : sup + 30));
    if (bulloni) {
        std::vector<double> sopra{x0 + gioco};
        for (int i = 0; i < u.PerRiga; ++i)
            sopra.push_back(x0 + gioco + a3 + i * a1);
        sopra.push_back(x0 + ala);
        Catena(sopra, true, h + 40);
        std::vector<double> alto{0};
        for (int j = 0; j < u.Righe; ++j)
            alto.push_back(u.Distanze.a4c + j * a2);
        alto.push_back(h);
        Catena(alto, false, x0 + lungo + 40);
    } else
        Catena({0, h}, false, x0 + lungo + 40);
    // Section across the member at the seat: the member between the two
    // flaps on the seat, the bolts' axes across.
    const double xs = x0 + lungo + spazio + sbalzo;
    Rett(xs + t, 0, xs + t + b, h, "LEGNO");
    Rett(xs, 0, xs + t, h, "PIASTRA");
    Rett(xs + t + b, 0, xs + sezione, h, "PIASTRA");
    Rett(xs - sbalzo, -t, xs + sezione + sbalzo, 0, "PIASTRA");
    if (bulloni)
        for (int j = 0; j < u.Righe; ++j) {
            const auto a = P(xs - 15, u.Distanze.a4c + j * a2), e = P(xs + sezione + 15, u.Distanze.a4c + j * a2);
            imp.LineaS(a.X, a.Y, e.X, e.Y, "CONNETTORI");
        }
    if (sbalzo > 0)
        Catena({xs - sbalzo, xs, xs + t, xs + t + b, xs + sezione, xs + sezione + sbalzo}, true, -t - 50);
    else
        Catena({xs, xs + t, xs + t + b, xs + sezione}, true, -t - 50);
    Catena({-t, 0, h}, false, xs + sezione + sbalzo + 40);
    if (saldate) {
        // The fillets as the checks sized them, leg z = a √2: in section
        // solid in the corners they fill, in the side view the bands they
        // make along the joined edges; each joint named by its symbol
        // (ISO 2553): an arrow line to it, the reference line, the fillet's
        // triangle on both sides of the line (a fillet each side of the
        // joined edge) and the throat before it.
        const double a = p.GolaSaldature, z = a * std::sqrt(2.0);
        const auto Piena = [&](std::initializer_list<std::array<double, 2>> q) {
            std::vector<vantor::TPointS> r;
            for (const auto& x : q)
                r.push_back(P(x[0], x[1]));
            imp.PolyS(r, static_cast<int>(r.size()), 1, "SALDATURE", 1);
        };
        const auto Linea = [&](double xa, double ya, double xb, double yb) {
            const auto u = P(xa, ya), v = P(xb, yb);
            imp.LineaS(u.X, u.Y, v.X, v.Y, "SALDATURE");
        };
        const std::string gola = "a" + MmFoglio(a);
        // One fillet only: its triangle under the line, on the arrow's side.
        const auto Simbolo = [&](double xp, double yp, double xk, double yk, double verso, bool dueLati = true) {
            // The arrow's head at the joint, two strokes 12 long at 15
            // degrees either side of the line.
            const double lx = xk - xp, ly = yk - yp, l = std::hypot(lx, ly), ux = lx / l, uy = ly / l;
            const double c = std::cos(0.2618), sn = std::sin(0.2618);
            Linea(xp, yp, xk, yk);
            Linea(xp, yp, xp + 12 * (ux * c - uy * sn), yp + 12 * (uy * c + ux * sn));
            Linea(xp, yp, xp + 12 * (ux * c + uy * sn), yp + 12 * (uy * c - ux * sn));
            Linea(xk, yk, xk + verso * 90, yk);
            // The triangle's upright leg on its left, above and below.
            const double xs0 = xk + verso * 45 - 5;
            for (const double lato : {1.0, -1.0}) {
                if (!dueLati && lato > 0)
                    continue;
                Linea(xs0, yk, xs0, yk + lato * 10);
                Linea(xs0, yk + lato * 10, xs0 + 10, yk);
                T(gola, xs0 - 20, yk + lato * 12);
            }
        };
        // Each flap on the seat, in section: the inner corners filled; the
        // outer ones only where the seat reaches past the flap (flush with
        // it there is no corner for a fillet, nor does the check count one).
        for (const double xf : {xs + t, xs + t + b}) {
            const double dentro = xf == xs + t ? 1.0 : -1.0;
            Piena({{xf, 0}, {xf + dentro * z, 0}, {xf, z}});
        }
        const bool esterni = p.CordoniAlaSede >= 2;
        if (esterni) {
            Piena({{xs, z}, {xs - z, 0}, {xs, 0}});
            Piena({{xs + sezione, z}, {xs + sezione + z, 0}, {xs + sezione, 0}});
            Simbolo(xs + sezione + z / 3, z / 3, xs + sezione + sbalzo + 40, -t - 95, 1);
        } else
            Simbolo(xs + t + b - z / 3, z / 3, xs + sezione + 40, -t - 95, 1, false);
        // In the side view the flap's fillet on the seat along it.
        const double fine = d.Scarpa ? x0 + ala : l;
        Rett(x0, 0, fine, z, "SALDATURE");
        if (d.Scarpa) {
            // The flaps and the seat on the back plate: the flap's fillet
            // up its end, the seat's under it.
            Rett(x0, 0, x0 + z, h, "SALDATURE");
            Piena({{x0, -t}, {x0 + z, -t}, {x0, -t - z}});
            Simbolo(x0 + z / 2, 0.6 * h, -30, h + 112, -1);
            Simbolo(x0 + z / 3, -t - z / 3, x0 + 40, -t - 95, 1);
        }
    }
    // Legend above.
    T(std::string(d.Scarpa ? "Scarpa" : "Appoggio") + ": piastre sp. " + MmFoglio(t) + " mm, fy " +
      CifreIntere(d.fyPiastra) +
          " N/mm², sede " + MmFoglio(l) + " x " + MmFoglio(d.bContatto) + " mm",
      larghezza / 2 - mx, h + 125);
    T(bulloni ? std::to_string(u.PerRiga * u.Righe) + " bulloni d " + MmFoglio(u.d) + " mm nelle ali (" +
                    std::to_string(u.Righe) + " x " + std::to_string(u.PerRiga) + "), fori d0 " +
                    MmFoglio(p.Bulloni.d0) + " mm"
              : std::string("Ali senza bulloni (nessuna forza per essi)"),
      larghezza / 2 - mx, h + 95);
    if (saldate)
        T("Saldature: cordoni d'angolo a = " + MmFoglio(p.GolaSaldature) + " mm" +
              (p.CordoniAlaSede >= 2 ? std::string(" sui due lati di ogni bordo unito")
                                     : std::string(d.Scarpa ? " sui due lati, " : ", ") +
                                           "le ali sulla sede solo all'interno"),
          larghezza / 2 - mx, h + 155);
    T("Sezione", xs + sezione / 2, h + 40);
    if (d.Scarpa && d.ConFissaggio && p.Fissaggio.Progettato) {
        // The back plate seen from the member: the flaps' and the seat's
        // traces, the member's end between the flaps, each wing's bolts
        // from the flap out across it and from the plate's top down.
        const auto& f = d.Fissaggio;
        const double H = h + t, ala = AlaFissaggio(d), W = b + 2 * t + 2 * ala,
                     fa1 = f.PerRiga > 1 ? f.Distanze.a1 : 0, fa2 = f.Righe > 1 ? f.Distanze.a2 : 0;
        // On a column the rows run up its grain, across the wing; on a
        // main beam along it, level, stacked down the plate.
        const bool trave = FissaggioSuTrave(f);
        const auto x = [&](int i, int j) {
            return b / 2 + t + PrimoBulloneFissaggio(d) + (trave ? i * fa1 : j * fa2);
        };
        const auto y = [&](int i, int j) { return trave ? H - f.Distanze.a4c - j * fa2 : H - f.E1Piastra - i * fa1; };
        const double m2x = std::max(W + 260, 620.0) / 2, m2y = 120;
        imp.IngombroDisegno(std::max(W + 260, 620.0), H + 260);
        const auto Q = [&](double x, double y) {
            return vantor::TPointS{static_cast<float>(x + m2x), static_cast<float>(y + m2y)};
        };
        const auto R2 = [&](double xa, double ya, double xb, double yb, const char* layer) {
            const std::vector<vantor::TPointS> r{Q(xa, ya), Q(xb, ya), Q(xb, yb), Q(xa, yb)};
            imp.PolyS(r, 4, 1, layer, 0);
        };
        const auto T2 = [&](const std::string& x, double xx, double yy, float rot = 0) {
            const auto a = Q(xx, yy);
            imp.Testo2S(x, "CC", a.X, a.Y, static_cast<float>(ht), rot, "TESTI");
        };
        const auto C2 = [&](const std::vector<double>& st, bool orizzontale, double pos) {
            const auto S = [&](double a, double q) { return orizzontale ? Q(a, q) : Q(q, a); };
            const auto a = S(st.front(), pos), e = S(st.back(), pos);
            imp.LineaS(a.X, a.Y, e.X, e.Y, "QUOTE");
            for (size_t k = 0; k < st.size(); ++k) {
                const auto v = S(st[k], pos - 8), w = S(st[k], pos + 8);
                imp.LineaS(v.X, v.Y, w.X, w.Y, "QUOTE");
                if (k + 1 < st.size() && st[k + 1] - st[k] > 1e-6) {
                    const auto c = S((st[k] + st[k + 1]) / 2, pos + (orizzontale ? -14 : -14));
                    imp.Testo2S(MmFoglio(st[k + 1] - st[k]), "CC", c.X, c.Y, static_cast<float>(ht),
                                orizzontale ? 0.f : 90.f, "TESTI");
                }
            }
        };
        R2(-W / 2, 0, W / 2, H, "PIASTRA");
        R2(-b / 2 - t, 0, b / 2 + t, t, "PIASTRA");
        R2(-b / 2 - t, t, -b / 2, H, "PIASTRA");
        R2(b / 2, t, b / 2 + t, H, "PIASTRA");
        R2(-b / 2, t, b / 2, H, "LEGNO");
        std::vector<double> across{b / 2 + t}, down{0};
        for (int k = 0; k < (trave ? f.PerRiga : f.Righe); ++k)
            across.push_back(trave ? x(k, 0) : x(0, k));
        across.push_back(W / 2);
        for (int k = (trave ? f.Righe : f.PerRiga) - 1; k >= 0; --k)
            down.push_back(trave ? y(0, k) : y(k, 0));
        down.push_back(H);
        for (double lato : {-1.0, 1.0})
            for (int j = 0; j < f.Righe; ++j)
                for (int i = 0; i < f.PerRiga; ++i) {
                    const auto c = Q(lato * x(i, j), y(i, j));
                    imp.CerchioS(c.X, c.Y, static_cast<float>(p.Fissaggio.d0 / 2), "CONNETTORI");
                }
        C2(across, true, -50);
        C2(down, false, W / 2 + 50);
        T2("Piastra d'attacco " + MmFoglio(W) + " x " + MmFoglio(H) + " mm, ali " + MmFoglio(ala) + " mm", 0, H + 90);
        T2(std::to_string(f.PerRiga * f.Righe) + " bulloni d " + MmFoglio(f.d) +
           " mm per ala attraverso il supporto (" +
               MmFoglio(f.t1) + " mm)",
           0, H + 60);
    }
    imp.Chiudi();
    return imp.FileScritti();
}

} // namespace udf::progettisti
