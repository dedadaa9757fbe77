// The plan of a designed base plate: the plate, the column's I outline on
// it, the anchors with their nuts, and the plate's sizes written beside it,
// on an A4 sheet at 1:5 with its title box.
#include <cmath>
#include <cstdio>

#include "modules/udf/designers/UDF_PennaFoglio.h"
#include "modules/udf/designers/UDF_Progettisti.h"
#include "platform/vantor/Impaginato.h"

namespace udf::progettisti {

namespace {


// The anchors' centres from the plate's lower-left corner: two rows at the
// edge distance from the plate's ends across its length, the anchors of
// each row spread evenly along its width.
std::vector<vantor::TPointS> Tirafondi(const TDatiPiastraBase& d)
{
    std::vector<vantor::TPointS> p;
    const int perFila = std::max(1, d.NumTirafondi / 2);
    for (double y : {d.DistBordo, d.L - d.DistBordo})
        for (int i = 0; i < perFila; ++i) {
            const double x = perFila == 1 ? d.B / 2 : d.DistBordo + i * (d.B - 2 * d.DistBordo) / (perFila - 1);
            p.push_back({static_cast<float>(x), static_cast<float>(y)});
        }
    if (d.NumTirafondi % 2 == 1)
        p.push_back({static_cast<float>(d.B / 2), static_cast<float>(d.L / 2)});
    return p;
}

} // namespace

std::vector<std::filesystem::path> DisegnaPiastraBase(const std::filesystem::path& nome, const TDatiPiastraBase& d,
                                                      const TPiastraBase& p)
{
    if (!p.Progettato)
        return {};
    const TBullone b = Bullone(d.Diametro, d.Classe);
    vantor::TImpaginato imp;
    ApriFoglioUnione(imp, nome, 5, "Piastra di base " + d.Colonna.Nome,
                     {{"PIASTRA", 7, 0.5f}, {"COLONNA", 1, 0.35f}, {"TIRAFONDI", 3, 0.25f}, {"TESTI", 7, 0.18f}});
    // Room around the plate for its texts (real mm at 1:5: 12.5 is 2.5 mm of paper).
    const double m = 150, h = 12.5;
    imp.IngombroDisegno(d.B + 2 * m, d.L + 2 * m);
    const auto P = [&](double x, double y) { return vantor::TPointS{static_cast<float>(x + m), static_cast<float>(y + m)}; };
    const std::vector<vantor::TPointS> piastra{P(0, 0), P(d.B, 0), P(d.B, d.L), P(0, d.L)};
    imp.PolyS(piastra, 4, 1, "PIASTRA", 0);
    // The column's I, centred on the plate, its flanges across the plate's width.
    const auto& c = d.Colonna;
    const double cx = d.B / 2, cy = d.L / 2, hb = c.b / 2, hh = c.h / 2, hw = c.tw / 2;
    const std::vector<vantor::TPointS> colonna{
        P(cx - hb, cy - hh),       P(cx + hb, cy - hh),       P(cx + hb, cy - hh + c.tf), P(cx + hw, cy - hh + c.tf),
        P(cx + hw, cy + hh - c.tf), P(cx + hb, cy + hh - c.tf), P(cx + hb, cy + hh),       P(cx - hb, cy + hh),
        P(cx - hb, cy + hh - c.tf), P(cx - hw, cy + hh - c.tf), P(cx - hw, cy - hh + c.tf), P(cx - hb, cy - hh + c.tf)};
    imp.PolyS(colonna, static_cast<int>(colonna.size()), 1, "COLONNA", 0);
    // Each anchor: its hole and its nut (a hexagon across flats s).
    for (const auto& t : Tirafondi(d)) {
        const auto q = P(t.X, t.Y);
        imp.CerchioS(q.X, q.Y, static_cast<float>(b.d0 / 2), "TIRAFONDI");
        std::vector<vantor::TPointS> dado;
        const double r = b.s / std::sqrt(3.0);
        for (int k = 0; k < 6; ++k) {
            const double a = (30 + 60 * k) * 3.14159265358979323846 / 180;
            dado.push_back({static_cast<float>(q.X + r * std::cos(a)), static_cast<float>(q.Y + r * std::sin(a))});
        }
        imp.PolyS(dado, 6, 1, "TIRAFONDI", 0);
    }
    const auto T = [&](const std::string& s, double x, double y, float rot = 0) {
        imp.Testo2S(s, "CC", static_cast<float>(x + m), static_cast<float>(y + m), static_cast<float>(h), rot, "TESTI");
    };
    T(MmFoglio(d.B), d.B / 2, -30);
    T(MmFoglio(d.L), -30, d.L / 2, 90);
    T("Piastra " + MmFoglio(d.B) + " x " + MmFoglio(d.L) + " x " + MmFoglio(p.Spessore) + " mm", d.B / 2, d.L + 90);
    T(std::to_string(d.NumTirafondi) + " tirafondi " + AcciaioTirafondi(d.Tirafondi, d.Diametro, d.Classe).Descrizione,
      d.B / 2,
      d.L + 55);
    char f[32];
    std::snprintf(f, sizeof f, "%.2f", p.fjd);
    T(std::string("fjd ") + f + " N/mm2 - NRd " + CifreIntere(p.NRd / 1e3) + " kN", d.B / 2, -75);
    imp.Chiudi();
    return imp.FileScritti();
}

} // namespace udf::progettisti
