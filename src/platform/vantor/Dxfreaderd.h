#pragma once
// The drawing object of the first drawing back-end: what the drawings call,
// with their argument lists, over the shared drawing model. Entities are
// numbered from 1 in the order of the calls.
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/vantor/DxfModello.h"
#include "platform/vantor/Grafica.h"
#include "platform/vantor/Strutture.h"
#include "platform/vantor/Udxfreaderlayer.h"

namespace vantor {

// Hatch pattern of a hatch code (0 none): 1 solid, 3 crossed, 22 masonry,
// 28 concrete, 42 timber, others single diagonal lines.
std::string MotivoTratteggio(int codice);
// Rotation (counter-clockwise, 0..360) of an angle given clockwise, as the
// drawings pass it (360 for a horizontal text, 450 for -90 degrees).
double RotazioneDaOraria(double gradiOrari);

class TDXFReaderD {
public:
    TDXFReaderD();

    DxfDisegno& Disegno() { return d_; }
    const DxfDisegno& Disegno() const { return d_; }
    TLayerCollection Layers() { return TLayerCollection(d_); }

    void NewDrawing();
    // Colour ACI (-1 or out of range: 7), weight in mm.
    void AddLayer(const std::string& nome, int colore, const std::string& tipoLinea, float spessoreMm);

    // The three trailing values: width, line weight, colour (-1 by layer).
    int AddLinea(float x1, float y1, float x2, float y2, const std::string& layer, float larghezza = 0.0f,
                 float peso = -3.0f, int colore = -1);
    // Axis line ("DASH") and hidden-edge line; the last value is the pattern scale.
    int AddLineaT(float x1, float y1, float x2, float y2, const std::string& layer, float larghezza = 0.0f,
                  float peso = -1.0f, int scalaTratto = 25);
    int AddLineaP(float x1, float y1, float x2, float y2, const std::string& layer, float larghezza = 0.0f,
                  float peso = -3.0f, int scalaTratto = 25);
    int AddBox(float x1, float y1, float x2, float y2, const std::string& layer, float larghezza = 0.0f,
               float peso = -3.0f, int colore = -1);
    int AddCerchio(float x, float y, float raggio, const std::string& layer, float larghezza = 0.0f,
                   float peso = -3.0f, int colore = -1);
    // Angles in degrees counter-clockwise from start to end.
    int AddArco(float x, float y, float raggio, float angolo1, float angolo2, const std::string& layer,
                float larghezza = 0.0f, float peso = -3.0f, int colore = -1);
    int AddPunto(float x, float y, const std::string& layer, float larghezza = 0.0f, float peso = -3.0f,
                 int colore = -1);
    // n points, closed 0/1, hatch code (0 none); the width is constant.
    int AddPoly(int n, std::span<const TPointS> punti, int chiusa, const std::string& layer, int hatch = 0,
                float larghezza = 0.0f, float peso = -3.0f, int colore = -1, double scalaHatch = 100.0);
    // Polyline with start and end widths (constant along it).
    int AddPolyW(int n, std::span<const TPointS> punti, int chiusa, const std::string& layer, float larghezzaIniziale,
                 float larghezzaFinale);
    // Angle in clockwise degrees; width = height or 0.
    int AddTesto(float x, float y, const std::string& testo, const std::string& allineamento, float altezza,
                 float larghezza, float angoloOrario, const std::string& layer, float l = 0.0f, float peso = -3.0f,
                 int colore = -1, const std::string& stile = {});
    // Aligned (kind 0) or linear dimension: points, text place, offset of the
    // dimension line (positive to the left of P1->P2), text height, arrow size,
    // extension; empty text = the measured length.
    int AddEntQuota(int tipo, float x1, float y1, float x2, float y2, float xt, float yt, float distanza,
                    float altezzaTesto, float freccia, float estensione, int r1, int r2, int r3,
                    const std::string& layer, const std::string& testo, float larghezza = 0.0f,
                    float peso = -3.0f, int colore = -1);

    // Dimension settings of the drawing header.
    struct TImpostazioniQuote {
        double freccia = 2.5;
        double altezzaTesto = 2.5;
        bool sopprimiEstensione1 = false;
        bool sopprimiEstensione2 = false;
    };
    TImpostazioniQuote HeaderDim() const;
    void FillHeaderDim(const TImpostazioniQuote& impostazioni);

    // Blocks.
    int AddBlock(const std::string& nome, float xBase, float yBase, const std::string& layer)
    {
        return CreaBlocco(nome, xBase, yBase, layer);
    }
    // Adds an entity straight into a block.
    void AddBlockEntity(const std::string& blocco, const DxfEntita& entita);
    int CountBlocchi() const { return static_cast<int>(d_.blocchi.size()); }
    DxfBlocco& GetItem(int indice);              // blocks from 1; ERangeError outside
    DxfBlocco* GetItemS(const std::string& nome); // nullptr when missing
    // Removes a block and every insert of it.
    void RemoveBlocco(const std::string& nome);
    int CreaBlocco(const std::string& nome, float xBase, float yBase, const std::string& layer);
    // Moves entity `indice` of model space into the block; later indices move down by one.
    void AddEntBlocco(const std::string& blocco, int indice);
    int AddBlocco(const std::string& nome, float x = 0.0f, float y = 0.0f, float scalaX = 1.0f,
                  float scalaY = 1.0f, float rotazione = 0.0f, const std::string& layer = "0");

    // Entities.
    int Count() const { return static_cast<int>(d_.entita.size()); }
    DxfEntita& Entity(int indice); // ERangeError outside 1..Count
    // The nearest entity within `tolleranza` of (x, y) on a layer matching the
    // filter ("(*)" any), 0 when none.
    int GetEntity(double x, double y, double tolleranza, const std::string& filtro = "(*)") const;
    // Indices of the entities lying wholly inside the box.
    std::vector<int> GetEntityBox(double x1, double y1, double x2, double y2) const;
    void ClearEntity(int indice);
    int duplicaEntita(int indice);
    // Moves, turns (degrees about the centre) and scales an entity, then shifts it.
    void ModifyEntity(int indice, double cx, double cy, double angolo, double scalaX, double scalaY, double dx,
                      double dy);

    // View and extents.
    void Regen() {}
    bool FindLimits(double& xmin, double& ymin, double& xmax, double& ymax) const;
    void SetLimits(double xmin, double ymin, double xmax, double ymax);
    void ZoomExtents();
    void ZoomLimits();
    double ConvInCMps(double valore) const { return valore * fattoreCm_; }
    void ScalaDisegno(double fattore);
    void FinestraVista(double& xmin, double& ymin, double& xmax, double& ymax) const;

    // Files: false with the reason in UltimoErrore when the file cannot be
    // read or written (a damaged file loses nothing of the drawing in memory).
    bool ReadDXF(const std::string& file, bool opzione = false, int r1 = 0, int r2 = 0);
    bool WriteDXF(const std::string& file, bool opzione = false, int versione = 4, int versioneCad = 2000);
    const std::string& UltimoErrore() const { return errore_; }
    std::function<void(long long, long long)> OnLeggiAvanzamento;
    std::function<void(int, int)> OnScriviAvanzamento;

    // Picture of the drawing (extents fitted into the bitmap, white ground).
    TBitmap Bitmap(int larghezza, int altezza, IRasterizzatore& r) const;

private:
    DxfDisegno d_;
    std::string errore_;
    double fattoreCm_ = 1.0;
    double vista_[4] = {0, 0, 420, 297};

    int Aggiungi(DxfEntita e, const std::string& layer, int colore, float peso);
};

// Paints a drawing on a rasteriser: drawing units mapped into the pixel box
// with its extents fitted and y turned upward.
void RasterizzaDisegno(const DxfDisegno& d, IRasterizzatore& r, int larghezza, int altezza);

} // namespace vantor
