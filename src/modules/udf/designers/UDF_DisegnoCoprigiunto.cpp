// The outline of a designed cover-plate splice: the side view of the two
// members with the flange plates, the web plates and their bolts, and the
// plan of the upper flange with its plate and holes, on an A4 sheet at 1:5
// (smaller when it does not fit) with its title box.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "modules/udf/designers/UDF_PennaFoglio.h"
#include "modules/udf/designers/UDF_Progettisti.h"
#include "platform/vantor/Impaginato.h"

namespace udf::progettisti {

std::vector<std::filesystem::path> DisegnaCoprigiunto(const std::filesystem::path& nome, const TDatiCoprigiunto& d,
                                                      const TCoprigiunto& p)
{
    if (!p.Progettato)
        return {};
    const TBullone b = Bullone(d.Diametro, d.Classe);
    const auto& s = d.Profilo;
    vantor::TImpaginato imp;
    imp.Crea(1);
    imp.Apri(nome.string(), 1, 5, 0, 2000, true);
    imp.DefinisciFoglio(297, 210, 10, 10, 10, 10);
    imp.ImpostaCartiglio({"Unioni di forza", "Coprigiunto " + s.Nome, "", "0"});
    imp.AddLayer("PROFILO", 1, "", 0.35f);
    imp.AddLayer("PIASTRE", 7, "", 0.5f);
    imp.AddLayer("BULLONI", 3, "", 0.25f);
    imp.AddLayer("TESTI", 7, "", 0.18f);
    // Real mm; texts 12.5 high are 2.5 mm of paper at 1:5.
    const double m = 120, h = 12.5, sporgenza = 150;
    const double X = p.LAla + 2 * sporgenza, xc = X / 2;
    // The side view above, the plan of the upper flange below it.
    const double yPianta = 0, yVista = s.b + p.tAla + 180;
    const double H = yVista + s.h + p.tAla + 110;
    imp.IngombroDisegno(X + 2 * m, H + m);
    const TPennaFoglio penna(imp, m, h);
    const auto foro = [&](double x, double y) {
        const auto q = penna.P(x, y);
        imp.CerchioS(q.X, q.Y, static_cast<float>(b.d0 / 2), "BULLONI");
    };
    const double g = d.Gioco / 2;
    // Side view: each member's outline with its flanges' inner faces.
    const double y0 = yVista;
    for (const double segno : {-1.0, 1.0}) {
        const double xa = xc + segno * g, xb = segno < 0 ? 0 : X;
        penna.Rettangolo(std::min(xa, xb), y0, std::max(xa, xb), y0 + s.h, "PROFILO");
        penna.Linea(std::min(xa, xb), y0 + s.tf, std::max(xa, xb), y0 + s.tf, "PROFILO");
        penna.Linea(std::min(xa, xb), y0 + s.h - s.tf, std::max(xa, xb), y0 + s.h - s.tf, "PROFILO");
    }
    penna.Rettangolo(xc - p.LAla / 2, y0 + s.h, xc + p.LAla / 2, y0 + s.h + p.tAla, "PIASTRE");
    penna.Rettangolo(xc - p.LAla / 2, y0 - p.tAla, xc + p.LAla / 2, y0, "PIASTRE");
    const double ym = y0 + s.h / 2;
    penna.Rettangolo(xc - p.LAnima / 2, ym - p.hAnima / 2, xc + p.LAnima / 2, ym + p.hAnima / 2, "PIASTRE");
    for (const double segno : {-1.0, 1.0}) {
        for (int i = 0; i < p.BulloniAnima; ++i)
            foro(xc + segno * p.ew, ym + (i - (p.BulloniAnima - 1) / 2.0) * p.p1);
        // The flange bolts seen side on: their axes through plate and flange.
        for (int i = 0; i < p.RigheAla; ++i) {
            const double x = xc + segno * (g + p.e1 + i * p.p1);
            penna.Linea(x, y0 + s.h - s.tf, x, y0 + s.h + p.tAla, "BULLONI");
            penna.Linea(x, y0 - p.tAla, x, y0 + s.tf, "BULLONI");
        }
    }
    // Plan of the upper flange: the two flanges, the plate over them, the holes.
    for (const double segno : {-1.0, 1.0}) {
        const double xa = xc + segno * g, xb = segno < 0 ? 0 : X;
        penna.Rettangolo(std::min(xa, xb), yPianta, std::max(xa, xb), yPianta + s.b, "PROFILO");
        for (int i = 0; i < p.RigheAla; ++i)
            for (const double y : {p.e2, s.b - p.e2})
                foro(xc + segno * (g + p.e1 + i * p.p1), yPianta + y);
    }
    penna.Rettangolo(xc - p.LAla / 2, yPianta, xc + p.LAla / 2, yPianta + s.b, "PIASTRE");
    penna.Testo(MmFoglio(p.LAla), xc, yPianta - 30);
    penna.Testo(MmFoglio(s.b), -30, yPianta + s.b / 2, 90);
    penna.Testo(MmFoglio(p.hAnima), xc - p.LAnima / 2 - 30, ym, 90);
    penna.Testo("Coprigiunti d'ala " + MmFoglio(s.b) + " x " + MmFoglio(p.LAla) + " x " + MmFoglio(p.tAla) + " mm", xc,
      y0 + s.h + p.tAla + 80);
    penna.Testo("Coprigiunti d'anima 2 x " + MmFoglio(p.LAnima) + " x " + MmFoglio(p.hAnima) + " x " +
                MmFoglio(p.tAnima) + " mm", xc,
      y0 + s.h + p.tAla + 45);
    penna.Testo("Bulloni M" + std::to_string(d.Diametro) + " classe " + d.Classe + ": per parte " +
          std::to_string(2 * p.RigheAla) + " per ala, " + std::to_string(p.BulloniAnima) + " sull'anima",
      xc, yPianta - 70);
    imp.Chiudi();
    return imp.FileScritti();
}

} // namespace udf::progettisti
