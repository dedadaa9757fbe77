// The outline of a designed extended end-plate joint of two beams in line,
// or of a beam on a column's flange: the side view of the beams' ends (or
// of the beam and the column's depth) with their plates bolted together
// and the bolts' axes at the rows, and the front view of a plate with the
// beam's outline and the holes, on an A4 sheet at 1:5 with its title box.
#include <algorithm>
#include <cstdio>

#include "modules/udf/designers/UDF_Progettisti.h"
#include "platform/vantor/Impaginato.h"

namespace udf::progettisti {

std::vector<std::filesystem::path> DisegnaFlangia(const std::filesystem::path& nome, const TDatiFlangia& d,
                                                  const TFlangia& p)
{
    if (!p.Progettato || p.Spessore <= 0)
        return {};
    const TBullone b = Bullone(d.Diametro, d.Classe);
    const auto& t = d.Trave;
    const double bp = d.bp > 0 ? d.bp : t.b, tp = p.Spessore;
    // The plate from the compressed flange's face to the row on the
    // extension and its end distance beyond; the rows' heights from the
    // compressed face: on the extension, under the pulled flange, and the
    // shear row by the compressed flange.
    const double hp = t.h + d.Sopra + d.ex;
    const double righe[] = {t.h + d.Sopra, t.h - t.tf - d.Sotto, d.e1Taglio};
    vantor::TImpaginato imp;
    imp.Crea(1);
    imp.Apri(nome.string(), 1, 5, 0, 2000, true);
    imp.DefinisciFoglio(297, 210, 10, 10, 10, 10);
    imp.ImpostaCartiglio({"Unioni di forza", "Flangia " + t.Nome, "", "0"});
    imp.AddLayer("PROFILO", 1, "", 0.35f);
    imp.AddLayer("PIASTRE", 7, "", 0.5f);
    imp.AddLayer("BULLONI", 3, "", 0.25f);
    imp.AddLayer("TESTI", 7, "", 0.18f);
    // Real mm; texts 12.5 high are 2.5 mm of paper at 1:5. The side view on
    // the left (each beam shown 300 long), the front view on the right.
    const double m = 120, h = 12.5, lTrave = 300;
    const auto& c = d.Colonna;
    const bool colonna = c.h > 0, anima = colonna && d.SullAnima;
    // On its web the column shows its web edge on and its near flange
    // face on, half its width beyond the web.
    const double lColonna = anima ? c.tw + c.b / 2 : colonna ? c.h : 0.0;
    const double xc = lTrave + tp, xFronte = xc + std::max(lTrave + tp, lColonna) + 200;
    const double X = xFronte + bp, Y = hp + 140;
    // On a column: its stiffeners and web plate, if any, and below the
    // views the notes of what the column came out with.
    const bool costole = colonna && p.tIrrigidimenti > 0, piatto = colonna && p.tPiattoAnima > 0;
    const double yPiatto = piatto ? hp - p.lPiattoAnima : 0;
    const double yBasso = std::min(-20.0, yPiatto - 20);
    const int note = (costole ? 1 : 0) + (piatto ? 1 : 0);
    const double yVista = yBasso - 25, yUltima = yVista - 35.0 * note;
    const double oy = std::max(m, -(yUltima - h - 40));
    imp.IngombroDisegno(X + 2 * m, Y + oy);
    const auto P = [&](double x, double y) { return vantor::TPointS{static_cast<float>(x + m), static_cast<float>(y + oy)}; };
    const auto rettangolo = [&](double xa, double ya, double xb, double yb, const char* layer) {
        const std::vector<vantor::TPointS> r{P(xa, ya), P(xb, ya), P(xb, yb), P(xa, yb)};
        imp.PolyS(r, 4, 1, layer, 0);
    };
    const auto linea = [&](double xa, double ya, double xb, double yb, const char* layer) {
        const auto a = P(xa, ya), c = P(xb, yb);
        imp.LineaS(a.X, a.Y, c.X, c.Y, layer);
    };
    const auto T = [&](const std::string& s, double x, double y, float rot = 0) {
        imp.Testo2S(s, "CC", static_cast<float>(x + m), static_cast<float>(y + oy), static_cast<float>(h), rot, "TESTI");
    };
    // Side view: the beams with their flanges' inner faces, the two plates
    // between them, the bolts' axes through both plates.
    // The column's flanges and web, the plate bolted to its near flange.
    if (anima) {
        const double ya = yBasso, yb = hp + 20;
        rettangolo(xc, ya, xc + c.tw, yb, "PROFILO");
        rettangolo(xc + c.tw / 2 - c.b / 2, ya, xc + c.tw / 2 + c.b / 2, yb, "PROFILO");
    } else if (colonna) {
        const double ya = yBasso, yb = hp + 20;
        rettangolo(xc, ya, xc + c.h, yb, "PROFILO");
        linea(xc + c.tf, ya, xc + c.tf, yb, "PROFILO");
        linea(xc + c.h - c.tf, ya, xc + c.h - c.tf, yb, "PROFILO");
        // The stiffeners edge on between the flanges at the beam's flanges;
        // the web plate face on between the root radii.
        if (costole)
            for (const double y : {t.tf / 2, t.h - t.tf / 2})
                rettangolo(xc + c.tf, y - p.tIrrigidimenti / 2, xc + c.h - c.tf, y + p.tIrrigidimenti / 2, "PIASTRE");
        if (piatto)
            rettangolo(xc + c.tf + c.r, yPiatto, xc + c.h - c.tf - c.r, hp, "PIASTRE");
    }
    for (const double segno : {-1.0, 1.0}) {
        if (colonna && segno > 0)
            continue;
        const double xa = xc + segno * tp, xb = segno < 0 ? 0 : 2 * xc;
        rettangolo(std::min(xa, xb), 0, std::max(xa, xb), t.h, "PROFILO");
        linea(std::min(xa, xb), t.tf, std::max(xa, xb), t.tf, "PROFILO");
        linea(std::min(xa, xb), t.h - t.tf, std::max(xa, xb), t.h - t.tf, "PROFILO");
        rettangolo(std::min(xc, xa), 0, std::max(xc, xa), hp, "PIASTRE");
    }
    for (const double y : righe)
        linea(xc - tp - 25, y, xc + (anima ? c.tw : colonna ? c.tf : tp) + 25, y, "BULLONI");
    // Front view: the plate, the beam's outline on it, the holes.
    const double xm = xFronte + bp / 2;
    rettangolo(xFronte, 0, xFronte + bp, hp, "PIASTRE");
    const std::vector<vantor::TPointS> sezione{
        P(xm - t.b / 2, 0),          P(xm + t.b / 2, 0),          P(xm + t.b / 2, t.tf),
        P(xm + t.tw / 2, t.tf),      P(xm + t.tw / 2, t.h - t.tf), P(xm + t.b / 2, t.h - t.tf),
        P(xm + t.b / 2, t.h),        P(xm - t.b / 2, t.h),        P(xm - t.b / 2, t.h - t.tf),
        P(xm - t.tw / 2, t.h - t.tf), P(xm - t.tw / 2, t.tf),      P(xm - t.b / 2, t.tf)};
    imp.PolyS(sezione, static_cast<int>(sezione.size()), 1, "PROFILO", 0);
    // On the column's web the flanges' inner faces either side of the plate.
    if (anima)
        for (const double s : {-1.0, 1.0})
            linea(xm + s * (c.h / 2 - c.tf), -20, xm + s * (c.h / 2 - c.tf), hp + 20, "PROFILO");
    for (const double y : righe)
        for (const double x : {xm - d.w / 2, xm + d.w / 2}) {
            const auto q = P(x, y);
            imp.CerchioS(q.X, q.Y, static_cast<float>(b.d0 / 2), "BULLONI");
        }
    // Sizes and notes.
    T(MmFoglio(bp), xm, -30);
    T(MmFoglio(hp), xFronte + bp + 35, hp / 2, 90);
    T(MmFoglio(d.w), xm, righe[0] + 28);
    if (colonna)
        T("Flangia " + MmFoglio(bp) + " x " + MmFoglio(hp) + " x " + MmFoglio(tp) + " mm, estesa sull'ala tesa, " +
              (anima ? "sull'anima" : "sull'ala") + " della colonna " + c.Nome,
          xc, hp + 95);
    else
        T("Flange " + MmFoglio(bp) + " x " + MmFoglio(hp) + " x " + MmFoglio(tp) + " mm, estese sull'ala tesa",
          xc, hp + 95);
    T("6 bulloni M" + std::to_string(d.Diametro) + " classe " + d.Classe + " in 3 file di 2, interasse " +
      MmFoglio(d.w) +
          " mm",
      xc, hp + 60);
    T("Vista laterale", xc, yVista);
    double yNota = yVista;
    if (costole) {
        yNota -= 35;
        T("Costole della colonna: 2 + 2 piatti " + MmFoglio(p.bIrrigidimenti) + " x " + MmFoglio(p.tIrrigidimenti) +
              " mm alle ali della trave, smusso " + MmFoglio(p.SmussoIrrigidimenti) + " mm, cordoni a " +
              MmFoglio(p.aIrrigidimenti) + " mm",
          X / 2, yNota);
    }
    if (piatto) {
        yNota -= 35;
        T("Piatto d'anima " + MmFoglio(p.lPiattoAnima) + " x " + MmFoglio(p.bPiattoAnima) + " x " +
              MmFoglio(p.tPiattoAnima) + " mm su una faccia, cordoni a " + MmFoglio(p.aPiattoAnima) + " mm",
          X / 2, yNota);
    }
    imp.Chiudi();
    return imp.FileScritti();
}

} // namespace udf::progettisti
