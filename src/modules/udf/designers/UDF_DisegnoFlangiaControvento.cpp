// The outlines of a designed end plate on a column's web with braces: the
// plate's sheet as without braces, and a sheet of the gussets: the view in
// the beam's plane of the column's web edge on, the beam with its end plate
// and each gusset on the beam's flange against the web, with its brace's
// axis through the working point, the angle's edges and its bolts, on an A4
// sheet at the least of 1:5, 1:10, 1:20 that holds it, with its title box.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "modules/udf/designers/UDF_PennaFoglio.h"
#include "modules/udf/designers/UDF_Progettisti.h"
#include "platform/vantor/Impaginato.h"

namespace udf::progettisti {

namespace {

std::vector<std::filesystem::path> DisegnaFazzolettiFlangia(const std::filesystem::path& nome,
                                                            const TDatiFlangiaControvento& d,
                                                            const TFlangiaControvento& p)
{
    const auto& t = d.Flangia.Trave;
    const auto& c = d.Flangia.Colonna;
    // On the column's flange its face h / 2 from the axis.
    const bool ala = !d.Flangia.SullAnima && !d.Flangia.Contropiastra;
    const double tp = p.Flangia.Spessore, x0 = ala ? c.h / 2 : c.tw / 2;
    // The gussets' reach each way from the working point (the column's
    // axis at the flange's outer face), up from the beam's top or down from
    // its lower face, and the beam shown 300 beyond the farther gusset.
    double lx = 0, giu = 0, su = 0;
    for (std::size_t k = 0; k < d.Controventi.size() && k < p.Controvento.Controventi.size(); ++k) {
        const auto& g = p.Controvento.Controventi[k];
        lx = std::max(lx, g.Lw + 150);
        (d.Controventi[k].Alzo < 0 ? giu : su) = std::max(d.Controventi[k].Alzo < 0 ? giu : su, g.Lv + 150);
    }
    // The plate's extension beyond the pulled flange, on the side away
    // from the gussets, with its row of bolts; a flush plate has none.
    const bool rasa = p.Flangia.Rasa;
    const double est = rasa ? 0.0 : d.Flangia.Sopra + d.Flangia.ex;
    (d.EstensioneSotto ? giu : su) = std::max(d.EstensioneSotto ? giu : su, est + 40);
    const double lTrave = std::max(lx, 300.0) + 300;
    const bool due = ala ? d.Flangia.DueAli : d.Flangia.DueLati;
    const double lati = due ? 1 : 0;
    const double n = static_cast<double>(p.Controvento.Controventi.size());
    int scala = 5;
    double sinistra = 0, X = 0, Y = 0, yc = 0;
    for (int s : {5, 10, 20}) {
        scala = s;
        // Texts 2.5 mm of paper; the notes' lines under the view.
        const double h = 2.5 * s;
        const double fuori = ala ? x0 : c.b / 2;
        sinistra = std::max(fuori, lati * (x0 + lTrave)) + 20;
        // Wide enough for the notes' lines (about 170 mm of paper).
        X = std::max(sinistra + std::max(fuori, x0 + lTrave) + 20, 175.0 * s);
        yc = giu + 40 + (4 + 2 * n) * h;
        Y = yc + t.h + su + 40;
        if (X / s + 24 <= 270 && Y / s + 24 <= 150)
            break;
    }
    const double m = 12.0 * scala, h = 2.5 * scala, xc = sinistra;
    vantor::TImpaginato imp;
    ApriFoglioUnione(imp, nome, scala, "Fazzoletti dei controventi " + t.Nome + " su " + c.Nome,
                     {{"PROFILO", 1, 0.35f}, {"PIASTRE", 7, 0.5f}, {"BULLONI", 3, 0.25f}, {"ASSI", 5, 0.18f},
                      {"TESTI", 7, 0.18f}});
    imp.IngombroDisegno(X + 2 * m, Y + 2 * m);
    const TPennaFoglio penna(imp, m, h);
    // Shapes and sizes from the working point at (xc, yc) of the drawing.
    const auto R = [&](double xa, double ya, double xb, double yb, const char* layer) {
        penna.Rettangolo(xc + std::min(xa, xb), yc + std::min(ya, yb), xc + std::max(xa, xb), yc + std::max(ya, yb),
                         layer);
    };
    const auto Lin = [&](double xa, double ya, double xb, double yb, const char* layer) {
        penna.Linea(xc + xa, yc + ya, xc + xb, yc + yb, layer);
    };
    const auto T = [&](const std::string& testo, double x, double y, float rot = 0) {
        penna.Testo(testo, xc + x, yc + y, rot);
    };
    // The column's web edge on, its flanges' tips behind it; or its depth
    // with its flanges' inner faces.
    R(-x0, -giu, x0, t.h + su, "PROFILO");
    for (double s : {-1.0, 1.0})
        Lin(s * (ala ? x0 - c.tf : c.b / 2), -giu, s * (ala ? x0 - c.tf : c.b / 2), t.h + su, "PROFILO");
    // Each beam with its end plate, its extension where it is; the tension
    // rows' axes (a flush plate's two inside the beam's depth, the pulled
    // flange's side, heights from the plate's far edge).
    std::vector<double> righe;
    if (rasa)
        for (const double yr : {t.h - t.tf - d.Flangia.Sotto, t.h - t.tf - d.Flangia.Sotto - p.Flangia.PassoRasa})
            righe.push_back(d.EstensioneSotto ? t.h - yr : yr);
    else
        righe.push_back(d.EstensioneSotto ? -d.Flangia.Sopra : t.h + d.Flangia.Sopra);
    for (double s : {1.0, -1.0}) {
        if (s < 0 && !due)
            continue;
        R(s * x0, d.EstensioneSotto ? -est : 0, s * (x0 + tp), d.EstensioneSotto ? t.h : t.h + est, "PIASTRE");
        for (const double yBullone : righe)
            Lin(-s * (x0 + 15), yBullone, s * (x0 + tp + 25), yBullone, "ASSI");
        R(s * (x0 + tp), 0, s * (x0 + lTrave), t.tf, "PROFILO");
        R(s * (x0 + tp), t.h - t.tf, s * (x0 + lTrave), t.h, "PROFILO");
    }
    for (std::size_t k = 0; k < d.Controventi.size() && k < p.Controvento.Controventi.size(); ++k) {
        const auto& cv = d.Controventi[k];
        const auto& g = p.Controvento.Controventi[k];
        const double s = d.Facce[k] == 1 ? -1.0 : 1.0, v = cv.Alzo < 0 ? -1.0 : 1.0;
        // The flange's outer face, the working point on the column's axis there.
        const double yf = v < 0 ? 0 : t.h;
        const double a = std::abs(cv.Alzo) * std::numbers::pi / 180;
        const double ux = s * std::cos(a), uy = v * std::sin(a), nx = -uy, ny = ux;
        R(s * x0, yf, s * (x0 + g.Lw), yf + v * g.Lv, "PIASTRE");
        const double Lj = (g.NumBulloni - 1) * g.p1, fine = g.s + Lj + g.e1 + 150;
        Lin(0, yf, fine * ux, yf + fine * uy, "ASSI");
        // The angle's leg on the gusset: its edges b / 2 each side of the axis.
        for (double l : {-1.0, 1.0})
            Lin((g.s - g.e1) * ux + l * cv.b / 2 * nx, yf + (g.s - g.e1) * uy + l * cv.b / 2 * ny,
                fine * ux + l * cv.b / 2 * nx, yf + fine * uy + l * cv.b / 2 * ny, "PROFILO");
        Lin((g.s - g.e1) * ux - cv.b / 2 * nx, yf + (g.s - g.e1) * uy - cv.b / 2 * ny,
            (g.s - g.e1) * ux + cv.b / 2 * nx, yf + (g.s - g.e1) * uy + cv.b / 2 * ny, "PROFILO");
        const TBullone b = Bullone(g.Diametro, d.Classe);
        for (int i = 0; i < g.NumBulloni; ++i) {
            const double l = g.s + i * g.p1;
            const auto q = penna.P(xc + l * ux, yc + yf + l * uy);
            imp.CerchioS(q.X, q.Y, static_cast<float>(b.d0 / 2), "BULLONI");
        }
        T(MmFoglio(g.Lw), s * (x0 + g.Lw / 2), yf + v * (g.Lv + 2 * h));
        T(MmFoglio(g.Lv), s * (x0 + g.Lw + 2 * h), yf + v * g.Lv / 2, 90);
    }
    // Notes under the view.
    const double yn = yc - giu - 40 - 2 * h;
    penna.Testo("Fazzoletto " + MmFoglio(p.Controvento.Spessore) + " mm sull'ala della trave " + t.Nome +
                    (ala ? " e sull'ala della colonna " : " e sull'anima della colonna ") + c.Nome + ", flangia " +
                    (rasa ? "a filo " : "") + MmFoglio(tp) +
                    " mm",
                X / 2, yn);
    for (std::size_t k = 0; k < p.Controvento.Controventi.size(); ++k) {
        const auto& g = p.Controvento.Controventi[k];
        penna.Testo("Controvento " + std::to_string(k + 1) + ": " + std::to_string(g.NumBulloni) + " bulloni M" +
                        std::to_string(g.Diametro) + " classe " + d.Classe + ", passo " + MmFoglio(g.p1) +
                        " mm; saldature " + MmFoglio(g.a) + " mm sull'ala, " + MmFoglio(g.aColonna) +
                        (ala ? " mm sull'ala della colonna" : " mm sull'anima"),
                    X / 2, yn - 2 * h * static_cast<double>(k + 1));
    }
    imp.Chiudi();
    return imp.FileScritti();
}

} // namespace

std::vector<std::filesystem::path> DisegnaFlangiaControvento(const std::filesystem::path& nome,
                                                             const TDatiFlangiaControvento& d,
                                                             const TFlangiaControvento& p)
{
    if (!p.Progettato)
        return {};
    auto fogli = DisegnaFlangia(nome, p.DatiFlangia, p.Flangia);
    const auto f = DisegnaFazzolettiFlangia(nome.string() + " fazzoletti", d, p);
    fogli.insert(fogli.end(), f.begin(), f.end());
    return fogli;
}

} // namespace udf::progettisti
