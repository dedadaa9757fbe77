#pragma once
// The 2D drawing control of the program: a surface that draws in its
// owner's model coordinates (cm or mm, y upward) at one scale for both
// axes. The owner paints its whole content with the drawing operations each
// time the control repaints (OnPaint) and returns the extent of that
// content (OnIngDis), to which the control fits its view, centred, within
// a margin; the view then zooms about a point and pans. A click means what
// the input function says (setFunzInput): nothing, the selection of an
// element (OnElemSelez with the click's model point) or the input of points
// (OnElemInput once the points asked are given, or at the right button).
// The control paints on a surface of pixels (y downward): the report's
// pictures on a rasteriser (TSuperficieRaster), the windows on the Qt one
// of platform/ui (TInputGrQt). Beside it, the helpers every view shares:
// the axis icon, the arrow, the restraint symbol, the extent of a point
// array and a number as text.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/vantor/Grafica.h"
#include "platform/vantor/Strutture.h"

namespace vantor {

// How a line is stroked.
enum class TStileLinea : uint8_t { Continua, Tratteggiata, Punteggiata, Nessuna };
// How an area is filled: not at all, solid, or with a hatch of lines
// (Diagonale rising to the right, DiagonaleInversa falling to it,
// Incrociato both, Croce horizontal and vertical).
enum class TStileRiempimento : uint8_t {
    Vuoto,
    Pieno,
    Diagonale,
    Incrociato,
    Orizzontale,
    Verticale,
    DiagonaleInversa,
    Croce
};
// What a click on the control means: 3 the selection of an element, 4 the
// input of points; 0 nothing.
enum class TFunzioneInput : uint8_t { Nessuna = 0, Selezione = 3, InputPunti = 4 };
// Mouse buttons as the control reports them.
enum class TPulsanteInputGr : uint8_t { Sinistro, Destro, Centrale };

// What the control paints on: pixels, y downward; angles in degrees
// counter-clockwise as seen.
class ISuperficieInputGr {
public:
    virtual ~ISuperficieInputGr() = default;
    virtual void Linea(const TPointD& a, const TPointD& b, double spessore, TColor colore, TStileLinea stile) = 0;
    // An open or closed polyline: its outline (none with TStileLinea::Nessuna
    // or no width) over its fill (none with TStileRiempimento::Vuoto).
    virtual void Poligono(const std::vector<TPointD>& punti, bool chiuso, double spessore, TColor colore,
                          TStileLinea stile, TColor riempimento, TStileRiempimento pennello) = 0;
    virtual void Cerchio(const TPointD& centro, double raggio, double spessore, TColor colore, TStileLinea stile,
                         TColor riempimento, TStileRiempimento pennello) = 0;
    // A rectangle between two corners; the closed outline of its four
    // corners unless the surface has a rectangle of its own.
    virtual void Rettangolo(const TPointD& a, const TPointD& b, double spessore, TColor colore, TColor riempimento,
                            TStileRiempimento pennello)
    {
        Poligono({a, {b.X, a.Y}, b, {a.X, b.Y}}, true, spessore, colore, TStileLinea::Continua, riempimento, pennello);
    }
    // (x, y) the top-left corner of the text, `altezza` its height in
    // pixels; a height of 0 writes in the surface's own font, (x, y) then
    // its baseline's start.
    virtual void Testo(const TPointD& p, const std::string& testo, double altezza, double angolo, TColor colore) = 0;
    // Width in pixels of a text at that height (0: the surface's own font).
    virtual double LarghezzaTesto(const std::string& testo, double altezza) const = 0;
};

// A surface over a rasteriser: solid strokes as the rasteriser's pen, dashed
// and dotted ones as runs of short segments, a hatch as its lines clipped to
// the area. `larghezzaTesto` measures texts as the rasteriser draws them.
class TSuperficieRaster : public ISuperficieInputGr {
public:
    TSuperficieRaster(IRasterizzatore& r, std::function<double(const std::string&, double)> larghezzaTesto);
    void Linea(const TPointD& a, const TPointD& b, double spessore, TColor colore, TStileLinea stile) override;
    void Poligono(const std::vector<TPointD>& punti, bool chiuso, double spessore, TColor colore, TStileLinea stile,
                  TColor riempimento, TStileRiempimento pennello) override;
    void Cerchio(const TPointD& centro, double raggio, double spessore, TColor colore, TStileLinea stile,
                 TColor riempimento, TStileRiempimento pennello) override;
    void Testo(const TPointD& p, const std::string& testo, double altezza, double angolo, TColor colore) override;
    double LarghezzaTesto(const std::string& testo, double altezza) const override;

private:
    IRasterizzatore& r_;
    std::function<double(const std::string&, double)> larghezza_;
};

// The extent of a point array: false (the four values untouched) for none.
bool Ingombro2D(const std::vector<TPointD>& punti, double& MinX, double& MinY, double& MaxX, double& MaxY);
// A point from two coordinates.
inline TPointD AsPo(double x, double y) { return {x, y}; }
// A number as text with `decimali` decimals, fixed, as FloatToStrF writes it.
std::string floatS(double v, int decimali);

class TInputGr {
public:
    // The control `larghezza` × `altezza` pixels wide and high.
    explicit TInputGr(int larghezza = 0, int altezza = 0);

    void Dimensioni(int larghezza, int altezza);
    int LarghezzaPixel() const { return larghezza_; }
    int AltezzaPixel() const { return altezza_; }
    // The margin of a fitted view: `pixel` on every side (or each side its
    // own), and the extent widened by `relativo` of its size on every side.
    void Margini(double pixel, double relativo);
    void Margini(double sinistra, double alto, double destra, double basso, double relativo);

    // Fits the view to the extent given, centred within the margins: one
    // scale, the smaller of
    // the two the axes allow (a side of no length counts as 1e-6 long about
    // its middle; a point alone is centred at the scale there was).
    void CalcolaScala(double MinX, double MinY, double MaxX, double MaxY);
    // Fits the view to the owner's extent (OnIngDis); false, the view
    // unchanged, when the owner gives none or the control has no size.
    bool AdattaEstensione();
    // The view fitted to the extent since the last change of content or size.
    bool Adattata() const { return adattata_; }
    // The owner's content changed size: the next repaint fits it again.
    void RicalcolaIngombro() { adattata_ = false; }

    // Pixels per model unit (a k-pixel mark is k / R_Scala() units).
    double R_Scala() const { return scala_; }
    TPointD ConvDisToVid(double x, double y) const { return {x0_ + x * scala_, y0_ - y * scala_}; }
    int ConvDisToVidX(double x) const;
    int ConvDisToVidY(double y) const;
    TPointD ConvVidToDis(double px, double py) const { return {(px - x0_) / scala_, (y0_ - py) / scala_}; }
    // Zooms by `fattore` (> 1 closer) keeping the model point under the pixel
    // (px, py) where it is; a factor that is not positive changes nothing.
    void Zoom(double fattore, double px, double py);
    // Moves the drawing by (dx, dy) pixels.
    void Sposta(double dx, double dy);

    // Events.
    std::function<void(TInputGr&)> OnPaint;
    // The owner's extent; false when it has nothing to show.
    std::function<bool(double& MinX, double& MinY, double& MaxX, double& MaxY)> OnIngDis;
    std::function<void(double DisX, double DisY, double VidX, double VidY)> OnMouseMove;
    std::function<void(double DisX, double DisY, TPulsanteInputGr pulsante)> OnElemSelez;
    // The points of an input; EsceInput (true on entry) set false keeps the
    // input function on for another input.
    std::function<void(const std::vector<TPointD>& punti, bool& EsceInput)> OnElemInput;

    // The input function; a change drops the points given so far.
    void setFunzInput(TFunzioneInput f);
    TFunzioneInput FunzInput() const { return funz_; }
    // How many points an input takes (0: until the right button).
    void setPuntiInput(int n);
    int PuntiInput() const { return nPunti_; }
    const std::vector<TPointD>& PuntiDati() const { return punti_; }
    // The mouse, in the control's pixels, or at a model point. An input's
    // handler that sets an input function of its own keeps it.
    void Premi(double px, double py, TPulsanteInputGr pulsante);
    void Muovi(double px, double py);
    void PremiDis(const TPointD& p, TPulsanteInputGr pulsante);
    void MuoviDis(const TPointD& p);
    // The last point the cursor was at, in model units.
    TPointD Cursore() const { return cursore_; }

    // Repaints on `s`: fits the view when needed, then raises OnPaint; the
    // drawing operations paint only inside it (or inside Disegna).
    void Ridisegna(ISuperficieInputGr& s);
    // The operations on `s` outside a repaint (a picture drawn once).
    void Disegna(ISuperficieInputGr& s, const std::function<void(TInputGr&)>& f);
    ISuperficieInputGr* Superficie() const { return sup_; }

    // Drawing operations, in model units; widths and text heights in pixels
    // where said.
    void DisLinea(double x1, double y1, double x2, double y2, double spessore, TColor colore,
                  TStileLinea stile = TStileLinea::Continua);
    void DisPolyLinea(const std::vector<TPointD>& punti, bool chiusa, double spessore, TColor colore,
                      TStileLinea stile = TStileLinea::Continua, TColor riempimento = clWhite,
                      TStileRiempimento pennello = TStileRiempimento::Vuoto);
    void DisRettangolo(double x1, double y1, double x2, double y2, double spessore, TColor colore,
                       TStileRiempimento pennello = TStileRiempimento::Vuoto, TColor riempimento = clWhite);
    // A circle of radius `raggio` in model units.
    void DisCerchio(double x, double y, double raggio, double spessore, TColor colore, TColor riempimento,
                    TStileRiempimento pennello = TStileRiempimento::Pieno,
                    TStileLinea stile = TStileLinea::Continua);
    // A text at (x, y): alignment 'L', 'C' or 'R' about x, y its baseline;
    // height in model units (DisTesto) or pixels (DisTestoPixel; 0: the
    // surface's own font).
    void DisTesto(double x, double y, const std::string& testo, char allineamento, double altezza, double angolo,
                  TColor colore);
    void DisTestoPixel(double x, double y, const std::string& testo, char allineamento, double altezzaPx,
                       TColor colore);

protected:
    // A surface the operations paint on outside a repaint (null: none).
    void Attiva(ISuperficieInputGr* s) { sup_ = s; }

private:
    int larghezza_, altezza_;
    double sinistra_ = 0, alto_ = 0, destra_ = 0, basso_ = 0, margineRelativo_ = 0;
    double scala_ = 1, x0_ = 0, y0_ = 0; // the pixel of the model's origin
    bool adattata_ = false;
    TFunzioneInput funz_ = TFunzioneInput::Nessuna;
    int nPunti_ = 1;
    unsigned generazione_ = 0; // counts the input functions set
    std::vector<TPointD> punti_;
    TPointD cursore_{};
    ISuperficieInputGr* sup_ = nullptr;
};

// The control drawing once onto a picture, a report's figure: made by the
// rasteriser given on the background given, its texts measured by
// `larghezzaTesto`; the operations paint from the start (no repaint), the
// picture ends at the first Bitmap(). Sides of 16 to 4000 pixels.
class TInputGrImmagine : public TInputGr {
public:
    TInputGrImmagine(int larghezza, int altezza, std::unique_ptr<IRasterizzatore> r,
                     std::function<double(const std::string&, double)> larghezzaTesto, TColor sfondo = clWhite);
    ~TInputGrImmagine();
    TInputGrImmagine(const TInputGrImmagine&) = delete;
    TInputGrImmagine& operator=(const TInputGrImmagine&) = delete;
    TBitmap Bitmap();
    // The picture as a Windows bitmap file.
    void salvaBMP2D(const std::filesystem::path& file);

private:
    std::unique_ptr<IRasterizzatore> r_;
    TSuperficieRaster s_;
    bool chiuso_ = false;
    TBitmap bmp_;
};

// A fixed-size axis icon at the model point (x, y): two arrows `lunghezza`
// pixels long along +x and +y in their colours, their names beyond the
// tips in the surface's own font.
void IGr_UCS_LFissa(TInputGr& g, double x, double y, double lunghezza, const std::string& nomeX,
                    const std::string& nomeY, TColor coloreX, TColor coloreY, TColor coloreTesto = clBlack);
// An arrow from the model point (x, y) at `angolo` degrees, `lunghezza` model
// units long, `spessore` pixels wide, its open head two strokes `punta`
// pixels long, with `testo` beyond its tip when given.
void IGr_Freccia(TInputGr& g, double x, double y, double angolo, double lunghezza, double punta, TColor colore,
                 const std::string& testo = {}, double spessore = 1.5);
// The restraint symbol at the model point (x, y), `dimensione` pixels, turned
// by `angolo` degrees: fixed (both displacements and the rotation held) a
// hatched ground line through the point; hinge (both displacements) a
// triangle on its hatched ground; roller (one displacement) the same with a
// gap to the ground; a rotation held without both displacements a bar across
// the apex. Nothing held draws nothing.
void IGR_VincoloEsterno2D(TInputGr& g, double x, double y, double dimensione, bool ux, bool uy, bool rz,
                          double angolo, TColor colore, TColor riempimento);

} // namespace vantor
