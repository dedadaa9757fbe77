// The outline of a designed extended end-plate joint of two beams in line,
// or of a beam on a column's flange: the side view of the beams' ends (or
// of the beam and the column's depth) with their plates bolted together
// and the bolts' axes at the rows, and the front view of a plate with the
// beam's outline and the holes, on an A4 sheet at 1:5 with its title box.
#include <algorithm>
#include <cstdio>
#include <string>

#include "modules/udf/designers/UDF_PennaFoglio.h"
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
    // A flush plate ends at the beam's flanges, its two tension rows inside
    // the beam's depth.
    const bool rasa = p.Rasa;
    const double hp = rasa ? t.h : t.h + d.Sopra + d.ex;
    const double riga1 = rasa ? t.h - t.tf - d.Sotto : t.h + d.Sopra;
    const double righe[] = {riga1, rasa ? riga1 - p.PassoRasa : t.h - t.tf - d.Sotto, d.e1Taglio};
    const std::string estesa = rasa ? " a filo della trave" : " estesa sull'ala tesa";
    vantor::TImpaginato imp;
    ApriFoglioUnione(imp, nome, 5, "Flangia " + t.Nome,
                     {{"PROFILO", 1, 0.35f}, {"PIASTRE", 7, 0.5f}, {"BULLONI", 3, 0.25f}, {"TESTI", 7, 0.18f}});
    // Real mm; texts 12.5 high are 2.5 mm of paper at 1:5. The side view on
    // the left (each beam shown 300 long), the front view on the right.
    const double m = 120, h = 12.5, lTrave = 300;
    const auto& c = d.Colonna;
    const bool colonna = c.h > 0, anima = colonna && d.SullAnima, dueLati = anima && d.DueLati;
    const bool contro = colonna && d.Contropiastra && !d.SullAnima && p.lContropiastra > 0;
    // A beam on each of the column's flanges: the other beam and its plate
    // beyond the column's far flange.
    const bool dueAli = colonna && !anima && !d.Contropiastra && d.DueAli;
    const double sb = contro ? d.SbordoContropiastra : 0;
    // On its web the column shows its web edge on and its near flange
    // face on, half its width beyond the web; with a beam on each face the
    // other beam and its plate beyond the web.
    // On a counter-plate: the counter-plate edge on, then the column's
    // flange face on beyond it with its web's faces.
    const double lColonna = contro    ? tp + c.b
                            : dueLati ? c.tw + tp + lTrave
                            : anima   ? c.tw + c.b / 2
                            : dueAli  ? c.h + tp + lTrave
                            : colonna ? c.h
                                      : 0.0;
    const double xc = lTrave + tp, xFronte = xc + std::max(lTrave + tp, lColonna) + 200;
    const double X = xFronte + std::max(bp, contro ? (bp + c.h) / 2 : 0.0), Y = hp + 140 + sb;
    // On a column: its stiffeners and web plate, if any, and below the
    // views the notes of what the column came out with.
    const bool costole = colonna && p.tIrrigidimenti > 0, piatto = colonna && p.tPiattoAnima > 0;
    const double yPiatto = piatto ? hp - p.lPiattoAnima : 0;
    const double yBasso = std::min(-20.0 - sb, yPiatto - 20);
    const int note = (costole ? 1 : 0) + (piatto ? 1 : 0) + (contro ? 1 : 0);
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
    if (contro) {
        const double ya = yBasso, yb = hp + sb + 20;
        rettangolo(xc, -sb, xc + tp, hp + sb, "PIASTRE");
        rettangolo(xc + tp, ya, xc + tp + c.b, yb, "PROFILO");
        for (const double s : {-1.0, 1.0})
            linea(xc + tp + c.b / 2 + s * c.tw / 2, ya, xc + tp + c.b / 2 + s * c.tw / 2, yb, "PROFILO");
    } else if (anima) {
        const double ya = yBasso, yb = hp + 20;
        rettangolo(xc, ya, xc + c.tw, yb, "PROFILO");
        rettangolo(xc + c.tw / 2 - c.b / 2, ya, xc + c.tw / 2 + c.b / 2, yb, "PROFILO");
        // The stiffeners edge on behind the web at the beam's flanges.
        if (costole)
            for (const double y : {t.tf / 2, t.h - t.tf / 2})
                rettangolo(xc + c.tw, y - p.tIrrigidimenti / 2, xc + c.tw + p.bIrrigidimenti, y + p.tIrrigidimenti / 2,
                           "PIASTRE");
        if (dueLati) {
            // The other beam and its plate, mirrored beyond the web.
            const double xa = xc + c.tw + tp, xb = xa + lTrave;
            rettangolo(xa, 0, xb, t.h, "PROFILO");
            linea(xa, t.tf, xb, t.tf, "PROFILO");
            linea(xa, t.h - t.tf, xb, t.h - t.tf, "PROFILO");
            rettangolo(xc + c.tw, 0, xa, hp, "PIASTRE");
        }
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
        if (dueAli) {
            const double xa = xc + c.h + tp, xb = xa + lTrave;
            rettangolo(xa, 0, xb, t.h, "PROFILO");
            linea(xa, t.tf, xb, t.tf, "PROFILO");
            linea(xa, t.h - t.tf, xb, t.h - t.tf, "PROFILO");
            rettangolo(xc + c.h, 0, xa, hp, "PIASTRE");
            for (const double y : righe)
                linea(xc + c.h - c.tf - 25, y, xa + 25, y, "BULLONI");
        }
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
        linea(xc - tp - 25, y, xc + (contro ? tp : dueLati ? c.tw + tp : anima ? c.tw : colonna ? c.tf : tp) + 25, y,
              "BULLONI");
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
    // The counter-plate behind the plate, across the column's depth, and
    // the flanges' inner faces.
    if (contro) {
        rettangolo(xm - c.h / 2, -sb, xm + c.h / 2, hp + sb, "PIASTRE");
        for (const double s : {-1.0, 1.0})
            linea(xm + s * (c.h / 2 - c.tf), -sb, xm + s * (c.h / 2 - c.tf), hp + sb, "PROFILO");
    }
    for (const double y : righe)
        for (const double x : {xm - d.w / 2, xm + d.w / 2}) {
            const auto q = P(x, y);
            imp.CerchioS(q.X, q.Y, static_cast<float>(b.d0 / 2), "BULLONI");
        }
    // Sizes and notes.
    T(MmFoglio(bp), xm, -30 - sb);
    T(MmFoglio(hp), xm + std::max(bp, contro ? c.h : 0.0) / 2 + 35, hp / 2, 90);
    T(MmFoglio(d.w), xm, righe[0] + 28);
    if (contro)
        T("Flangia " + MmFoglio(bp) + " x " + MmFoglio(hp) + " x " + MmFoglio(tp) +
              " mm," + estesa + ", su contropiastra della colonna " + c.Nome,
          xc, hp + sb + 95);
    else if (dueAli)
        T("2 flange " + MmFoglio(bp) + " x " + MmFoglio(hp) + " x " + MmFoglio(tp) +
              " mm, estese sull'ala tesa, sulle due ali della colonna " + c.Nome,
          xc + c.h / 2, hp + 95);
    else if (dueLati)
        T("2 flange " + MmFoglio(bp) + " x " + MmFoglio(hp) + " x " + MmFoglio(tp) +
              " mm," + std::string(rasa ? " a filo delle travi" : " estese sull'ala tesa") + ", sulle due facce dell'anima della colonna " + c.Nome,
          xc, hp + 95);
    else if (colonna)
        T("Flangia " + MmFoglio(bp) + " x " + MmFoglio(hp) + " x " + MmFoglio(tp) + " mm," + estesa + ", " +
              (anima ? "sull'anima" : "sull'ala") + " della colonna " + c.Nome,
          xc, hp + 95);
    else
        T("Flange " + MmFoglio(bp) + " x " + MmFoglio(hp) + " x " + MmFoglio(tp) + " mm, estese sull'ala tesa",
          xc, hp + 95);
    T(std::string(dueAli ? "2 x 6" : "6") + " bulloni M" + std::to_string(d.Diametro) + " classe " + d.Classe +
          " in 3 file di 2" + (dueAli ? " per flangia" : "") + ", interasse " +
      MmFoglio(d.w) + (dueLati ? " mm, passanti per le due flange e l'anima" : contro ? " mm, dadi fra le ali" : " mm"),
      xc, hp + sb + 60);
    T("Vista laterale", xc, yVista);
    double yNota = yVista;
    if (costole) {
        yNota -= 35;
        T(std::string(anima ? "Costole sul retro dell'anima: 2 piatti " : "Costole della colonna: 2 + 2 piatti ") +
              MmFoglio(p.bIrrigidimenti) + " x " + MmFoglio(p.tIrrigidimenti) +
              " mm alle ali della trave, smusso " + MmFoglio(p.SmussoIrrigidimenti) + " mm, cordoni a " +
              MmFoglio(p.aIrrigidimenti) + " mm",
          X / 2, yNota);
    }
    if (contro) {
        yNota -= 35;
        T("Contropiastra " + MmFoglio(p.lContropiastra) + " x " + MmFoglio(c.h) + " x " + MmFoglio(tp) +
              " mm saldata alle punte delle ali, cordoni a " + MmFoglio(p.aContropiastra) + " mm",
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
