// The outline of a designed seat angle under a beam's end plate on a
// column's web: the side view of the web with the angle, the plate's lower
// edge and the beam's lower flange on it and the bolts' axis (with a seat
// on each face, the other beam's mirrored beyond the web), and the front
// view of the hanging leg with its holes between the column's flanges, on
// an A4 sheet at 1:5 with its title box. On the column's flange: the side
// view of the column's depth with the seat on its near flange (and the
// other beam's on the far one), the front view of the hanging leg with its
// two holes either side of the web on the flange's face.
#include <algorithm>

#include "modules/udf/designers/UDF_PennaFoglio.h"
#include "modules/udf/designers/UDF_Progettisti.h"
#include "platform/vantor/Impaginato.h"

namespace udf::progettisti {

std::vector<std::filesystem::path> DisegnaSediaAngolare(const std::filesystem::path& nome,
                                                        const TDatiSediaAngolare& d, const TSediaAngolare& p)
{
    if (!p.Progettato || p.NumBulloni < 1)
        return {};
    const TBullone b = Bullone(d.Diametro, d.Classe);
    const auto& t = d.Trave;
    const auto& c = d.Colonna;
    const auto& a = p.Angolare;
    vantor::TImpaginato imp;
    ApriFoglioUnione(imp, nome, 5, "Sedia " + a.Nome + " " + t.Nome,
                     {{"PROFILO", 1, 0.35f}, {"PIASTRE", 7, 0.5f}, {"BULLONI", 3, 0.25f}, {"TESTI", 7, 0.18f}});
    // Real mm; texts 12.5 high are 2.5 mm of paper at 1:5. The side view
    // on the left, its web's near face at xw, the beam (shown 300 long) to
    // its left, the angle's top at the beam's lower face (y 0 lifted by
    // the margin below); the front view on the right.
    const double m = 120, h = 12.5, lTrave = 300, sopra = 150;
    const bool ala = d.SullAla, due = d.DueLati || (ala && d.DueAli);
    const double lati = due ? 1 : 0;
    const double xw = lTrave;
    // The support between the seats: the web's thickness, or the column's depth.
    const double sp = ala ? c.h : c.tw, fronte = ala ? c.b : c.h;
    const double xDestra = xw + sp + std::max(ala ? 0.0 : c.b / 2, lati * lTrave) + 40;
    const double xFronte = xDestra + 200, xm = xFronte + fronte / 2;
    const double basso = a.b + 140;
    const double X = xFronte + fronte + 120, Y = basso + sopra + 120;
    imp.IngombroDisegno(X + 2 * m, Y + 2 * m);
    const TPennaFoglio penna(imp, m, h);
    const auto Y0 = [&](double y) { return y + basso; };
    const auto R = [&](double xa, double ya, double xb, double yb, const char* layer) {
        penna.Rettangolo(std::min(xa, xb), Y0(std::min(ya, yb)), std::max(xa, xb), Y0(std::max(ya, yb)), layer);
    };
    const auto Lin = [&](double xa, double ya, double xb, double yb, const char* layer) {
        penna.Linea(xa, Y0(ya), xb, Y0(yb), layer);
    };
    // The column's web edge on and its far flange's outline; on its flange
    // the column's depth with its two flanges.
    if (ala) {
        R(xw, -a.b - 60, xw + c.h, sopra + 20, "PROFILO");
        Lin(xw + c.tf, -a.b - 60, xw + c.tf, sopra + 20, "PROFILO");
        Lin(xw + c.h - c.tf, -a.b - 60, xw + c.h - c.tf, sopra + 20, "PROFILO");
    } else {
        R(xw, -a.b - 60, xw + c.tw, sopra + 20, "PROFILO");
        R(xw + c.tw / 2 - c.b / 2, -a.b - 60, xw + c.tw / 2 + c.b / 2, sopra + 20, "PROFILO");
    }
    // Each seat (one, or one a face) with its beam's flange and plate.
    for (const double s : {-1.0, 1.0}) {
        if (s > 0 && !due)
            continue;
        const double x0 = s < 0 ? xw : xw + sp;
        const std::vector<vantor::TPointS> L{penna.P(x0, Y0(0)),
                                            penna.P(x0 + s * a.b, Y0(0)),
                                            penna.P(x0 + s * a.b, Y0(-a.t)),
                                            penna.P(x0 + s * a.t, Y0(-a.t)),
                                            penna.P(x0 + s * a.t, Y0(-a.b)),
                                            penna.P(x0, Y0(-a.b))};
        imp.PolyS(L, static_cast<int>(L.size()), 1, "PIASTRE", 0);
        R(x0, 0, x0 + s * d.tp, sopra, "PIASTRE");
        R(x0 + s * d.tp, 0, x0 + s * lTrave, t.tf, "PROFILO");
        Lin(x0 + s * d.tp, sopra, x0 + s * lTrave, sopra, "PROFILO");
    }
    if (ala) {
        Lin(xw - a.t - 25, -p.g, xw + c.tf + 25, -p.g, "BULLONI");
        if (due)
            Lin(xw + c.h - c.tf - 25, -p.g, xw + c.h + a.t + 25, -p.g, "BULLONI");
    } else {
        Lin(xw - a.t - 25, -p.g, xw + c.tw + lati * a.t + 25, -p.g, "BULLONI");
    }
    // Front view: the flanges' inner faces, the hanging leg with its holes,
    // the outstanding leg's lower face, the plate's lower edge above.
    // On the flange its tips in place of the inner faces.
    for (const double s : {-1.0, 1.0})
        Lin(xm + s * (ala ? c.b / 2 : c.h / 2 - c.tf), -a.b - 60, xm + s * (ala ? c.b / 2 : c.h / 2 - c.tf),
            sopra + 20, "PROFILO");
    R(xm - p.Lunghezza / 2, -a.b, xm + p.Lunghezza / 2, 0, "PIASTRE");
    Lin(xm - p.Lunghezza / 2, -a.t, xm + p.Lunghezza / 2, -a.t, "PIASTRE");
    R(xm - d.bp / 2, 0, xm + d.bp / 2, sopra, "PROFILO");
    for (int i = 0; i < p.NumBulloni; ++i) {
        const auto q = penna.P(xm - p.Lunghezza / 2 + p.e2 + i * p.Passo, Y0(-p.g));
        imp.CerchioS(q.X, q.Y, static_cast<float>(b.d0 / 2), "BULLONI");
    }
    // Sizes and notes.
    penna.Testo(MmFoglio(p.Lunghezza), xm, Y0(-a.b - 30));
    penna.Testo(MmFoglio(p.g), xm + fronte / 2 + 30, Y0(-p.g / 2), 90);
    penna.Testo(MmFoglio(p.Passo), xm - p.Lunghezza / 2 + p.e2 + p.Passo / 2, Y0(-p.g - 28));
    penna.Testo("Vista laterale", xw, Y0(-a.b - 95));
    penna.Testo("Vista dalla trave", xm, Y0(-a.b - 95));
    penna.Testo(std::string(due ? "2 sedie " : "Sedia ") + a.Nome + " lunga " + MmFoglio(p.Lunghezza) +
                    " mm sotto la flangia " + MmFoglio(d.tp) + " mm, " +
                    (ala ? (due ? "sulle due ali" : "sull'ala") : "sull'anima") + " della colonna " + c.Nome,
                X / 2, Y0(sopra + 95));
    penna.Testo(std::string(ala && due ? "2 x " : "") + std::to_string(p.NumBulloni) + " bulloni M" +
                    std::to_string(d.Diametro) + " classe " + d.Classe +
                    " a " + MmFoglio(p.g) + " mm dal tallone, passo " + MmFoglio(p.Passo) +
                    (d.DueLati ? " mm, passanti per le due sedie e l'anima" : " mm"),
                X / 2, Y0(sopra + 60));
    imp.Chiudi();
    return imp.FileScritti();
}

} // namespace udf::progettisti
