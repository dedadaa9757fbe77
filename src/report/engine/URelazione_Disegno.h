#pragma once
// Pictures of the report drawn in engine code: a rasteriser of our own
// (lines with a pen width, filled polygons, arcs and a stroke font for
// numbers, Latin and the Greek letters of the formulas). The report does not
// use the program's installed rasteriser, so that a report written headless
// carries exactly the drawings of one written from the window.
#include <memory>
#include <string>
#include <vector>

#include "platform/vantor/Grafica.h"

namespace report {

class TDisegnoSoftware : public vantor::IRasterizzatore {
public:
    void Inizia(int larghezza, int altezza, vantor::TColor sfondo) override;
    void Penna(vantor::TColor colore, double spessore) override;
    void Linea(double x1, double y1, double x2, double y2) override;
    void Polilinea(const std::vector<vantor::TPointD>& punti, bool chiusa) override;
    void Riempi(const std::vector<vantor::TPointD>& punti, vantor::TColor colore) override;
    void Arco(double cx, double cy, double raggio, double angoloIniziale, double angoloFinale) override;
    // (x, y) is the top-left corner of the text; `altezza` the capital
    // height in pixels. Characters the font lacks are drawn as a box.
    void Testo(double x, double y, const std::string& testo, double altezza, double angolo,
               vantor::TColor colore) override;
    vantor::TBitmap Termina() override;

    // Width in pixels of a text at a capital height.
    static double LarghezzaTesto(const std::string& testo, double altezza);

private:
    void Punto(double x, double y, vantor::TColor c, double r);
    vantor::TBitmap bmp_;
    vantor::TColor colore_ = 0;
    double spessore_ = 1;
};

// The figures of the reinforced-concrete theory: the parabola-rectangle
// law of compressed concrete (256 x 171), the stress-strain law of steel
// (325 x 256) and the section with the strain lines of the six failure
// fields through the pivots A, B and C (506 x 251).
vantor::TBitmap DiagrammaParabolaRettangolo();
vantor::TBitmap DiagrammaAcciaio();
vantor::TBitmap DiagrammaCampiRottura();
// The system coefficient of laminated panels against the number of
// lamellae (419 x 278): line 1 from 1 at n = 1 to 1,1 at n = 8, line 2 to
// 1,2 at n = 8, both constant beyond.
vantor::TBitmap DiagrammaCoefficienteSistema();
// A circular tube filled with concrete, with eight bars, its axes y and z
// and the diameter d (169 x 160).
vantor::TBitmap DisegnoColonnaCircolare();
// The simplified N-M interaction polygon of a composite column through A,
// C, D and B, with an encased profile and its compressed zone beside each
// point (678 x 509).
vantor::TBitmap DiagrammaInterazioneNM();
// The laws of the pushover notes: Kent & Park concrete in compression
// (302 x 209), the reinforcing steel elastic with hardening or perfectly
// plastic (371 x 336 / 351 x 336), the elastic-brittle shear law (314 x 259).
vantor::TBitmap DiagrammaKentPark();
vantor::TBitmap DiagrammaAcciaioBilineare(bool incrudimento);
vantor::TBitmap DiagrammaTaglioElastoFragile();

// A formula drawn as a picture, black on white: plain text in the stroke
// font (Greek letters, ≤, ≥ and − included) with _x or _{..} subscripts,
// ^x or ^{..} superscripts, \frac{..}{..}, \sqrt{..} and \bar{..}.
// `altezza` is the capital height in pixels. EMovra for unbalanced braces
// or an unknown command.
vantor::TBitmap DisegnaFormula(const std::string& formula, double altezza = 14);

} // namespace report
