#pragma once

// The pen of a joint's sheet: the joint's shapes drawn in its own
// millimetres, moved inside the sheet's margin, and its texts of one
// height on the texts' layer. Every joint sheet places its views this way.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/vantor/Impaginato.h"

namespace udf::progettisti {

// A layer of a joint's sheet: its name, colour and pen (mm).
struct TStratoFoglio {
    const char* Nome;
    int Colore;
    float Penna;
};

// Opens a joint's sheet NAME: A4 across at 1:scala, 10 mm margins, the
// title box of the force connections with the joint's title, then its
// layers in the order given.
inline void ApriFoglioUnione(vantor::TImpaginato& imp, const std::filesystem::path& nome, int scala,
                             const std::string& titolo, const std::vector<TStratoFoglio>& strati)
{
    imp.Crea(1);
    imp.Apri(nome.string(), 1, scala, 0, 2000, true);
    imp.DefinisciFoglio(297, 210, 10, 10, 10, 10);
    imp.ImpostaCartiglio({"Unioni di forza", titolo, "", "0"});
    for (const auto& s : strati)
        imp.AddLayer(s.Nome, s.Colore, "", s.Penna);
}

class TPennaFoglio {
public:
    TPennaFoglio(vantor::TImpaginato& imp, double margine, double altezzaTesti)
        : imp_(imp), m_(margine), h_(altezzaTesti)
    {
    }

    vantor::TPointS P(double x, double y) const
    {
        return vantor::TPointS{static_cast<float>(x + m_), static_cast<float>(y + m_)};
    }

    void Rettangolo(double x0, double y0, double x1, double y1, const char* layer) const
    {
        const std::vector<vantor::TPointS> r{P(x0, y0), P(x1, y0), P(x1, y1), P(x0, y1)};
        imp_.PolyS(r, 4, 1, layer, 0);
    }

    void Linea(double x0, double y0, double x1, double y1, const char* layer) const
    {
        const auto a = P(x0, y0), b = P(x1, y1);
        imp_.LineaS(a.X, a.Y, b.X, b.Y, layer);
    }

    // A channel's or a Z's section standing on its lower flange, the
    // flange's middle at xs, its web at the flange's right edge; the top
    // flange over the lower one (a channel) or on the web's other side (a Z).
    void ProfiloAUnLato(double xs, double ys, double b, double h, double tw, double tf, bool zeta,
                        const char* layer) const
    {
        const double xw = xs + b / 2;
        const std::vector<vantor::TPointS> r =
            zeta ? std::vector<vantor::TPointS>{P(xs - b / 2, ys),         P(xw, ys),
                                                 P(xw, ys + h - tf),         P(xw - tw + b, ys + h - tf),
                                                 P(xw - tw + b, ys + h),     P(xw - tw, ys + h),
                                                 P(xw - tw, ys + tf),        P(xs - b / 2, ys + tf)}
                 : std::vector<vantor::TPointS>{P(xs - b / 2, ys), P(xw, ys), P(xw, ys + h), P(xs - b / 2, ys + h),
                                                 P(xs - b / 2, ys + h - tf), P(xw - tw, ys + h - tf),
                                                 P(xw - tw, ys + tf), P(xs - b / 2, ys + tf)};
        imp_.PolyS(r, static_cast<int>(r.size()), 1, layer, 0);
    }

    // Centred on (x, y).
    void Testo(const std::string& s, double x, double y, float rot = 0) const
    {
        imp_.Testo2S(s, "CC", static_cast<float>(x + m_), static_cast<float>(y + m_), static_cast<float>(h_), rot,
                     "TESTI");
    }

private:
    vantor::TImpaginato& imp_;
    double m_, h_;
};

} // namespace udf::progettisti
