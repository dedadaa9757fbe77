#pragma once
// The second drawing back-end: the argument lists of the vector-drawing
// control, over the same drawing model as the first back-end. Our drawing
// model stands in for the vector-drawing library, so it is always available.
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/vantor/Dxfreaderd.h"

namespace kestra {

using vantor::DxfDisegno;
using vantor::DxfEntita;
using vantor::TPointS;

// True: the drawing model of this program takes the library's place.
bool VectorDrawInstallato();

// Standard line weights (hundredths of mm) and the nearest one to a width in mm.
extern const std::vector<int> DefLineWeight;
int CheckLineWeight(double spessoreMm);

// Extensions of the file versions Conv_VersioneDxf_Old gives.
extern const std::vector<std::string> FileVersions;

// A named dimension style of the document.
struct TStileQuota {
    std::string nome;
    std::string stileTesto = "STANDARD";
    double altezzaTesto = 2.5;
    double freccia = 2.5;
    double distanzaTesto = 1.0;
    std::string bloccoFreccia = "FrecciaBrivon";
};

// One cell of a table entity: its text, alignment code (horizontal L, C, R
// then vertical), text height (0: the table's) and whether it is joined
// with the next cell of its row (a text spanning columns a..b stands in a,
// the cells a..b-1 joined).
struct TCellaTabella_vd {
    std::string Testo;
    std::string Allineamento = "CC";
    double Altezza = 0;
    bool Unita = false;
};
using TVetCelle_vd = std::vector<std::vector<TCellaTabella_vd>>;

// The document the drawings set their dimension style on.
class TDocumentoVd {
public:
    TDocumentoVd();
    TStileQuota& AggiungiStileQuota(const std::string& nome);
    TStileQuota* StileQuota(const std::string& nome);
    // EMovra when no style has that name.
    void AttivaStileQuota(const std::string& nome);
    const TStileQuota& StileQuotaAttivo() const;
    const std::vector<TStileQuota>& StiliQuota() const { return stili_; }

private:
    std::vector<TStileQuota> stili_;
    std::size_t attivo_ = 0;
};

class TDXFReaderD_vd {
public:
    TDXFReaderD_vd();

    vantor::TDXFReaderD& Base() { return base_; }
    DxfDisegno& Disegno() { return base_.Disegno(); }
    TDocumentoVd& Get_ActiveDocument() { return documento_; }

    void Clear(int modo = 2);
    // Colour ACI; line style (2 continuous); weight in hundredths (CheckLineWeight).
    void AddLayer(const std::string& nome, int colore, int stileLinea, int pesoLinea);

    int AddLinea(float x1, float y1, float x2, float y2, const std::string& layer, float larghezza = 0.0f,
                 int colore = -1, int stileLinea = 2, float scalaTipo = 1.0f);
    int AddLineaT(float x1, float y1, float x2, float y2, const std::string& layer, float larghezza = 0.0f,
                  int colore = -1, float scalaTratto = 25.0f);
    int AddLineaP(float x1, float y1, float x2, float y2, const std::string& layer, float larghezza = 0.0f,
                  int colore = -3, float scalaTratto = 25.0f);
    int AddBox(float x1, float y1, float x2, float y2, const std::string& layer, float larghezza = 0.0f,
               int colore = -1, int stileLinea = 2, float scalaTipo = 1.0f);
    int AddCerchio(float x, float y, float raggio, const std::string& layer, int hatch = 0, float larghezza = 0.0f,
                   int colore = -1, int stileLinea = 2, float scalaTipo = 1.0f, double scalaHatch = 100.0);
    int AddPoly(int n, std::span<const TPointS> punti, int chiusa, const std::string& layer, int hatch = 0,
                float peso = -3.0f, int colore = -1, int stileLinea = 2, float scalaTipo = 1.0f,
                double scalaHatch = 100.0, double larghezza = 0.0);
    // Hatches the smallest closed outline of the drawing around (x, y); 0 when none holds it.
    int AddPolyDaContorno(double x, double y, const std::string& layer, int hatch = 2, double scalaHatch = 100.0);
    // Angle in clockwise degrees, as the drawings pass it.
    int AddTesto(float x, float y, const std::string& testo, const std::string& allineamento, float altezza,
                 float angoloOrario, const std::string& layer, float larghezza = 0.0f, int colore = -1,
                 const std::string& stile = {});
    // Aligned dimension with the active style: points with z, offset, text height.
    int AddEntQuota(const std::string& stile, float x1, float y1, float z1, float x2, float y2, float z2,
                    float distanza, float altezzaTesto, const std::string& layer, const std::string& testo,
                    float larghezza = 0.0f, int colore = -1);
    // Linear dimension (horizontal, or vertical when the points share x): offset, text height.
    int AddEntQuota(float x1, float y1, float x2, float y2, float distanza, float altezzaTesto,
                    const std::string& layer, const std::string& testo, float larghezza = 0.0f, int colore = -1);
    // Aligned dimension from two points and the text point.
    int AddQuota(const std::string& layer, const std::string& testo, double x1, double y1, double x2, double y2,
                 double xt, double yt);
    // A table of texts with its grid; gives back its width and height.
    int AddTabella(double x, double y, double altezzaTesto, const std::string& layer,
                   const std::vector<std::vector<std::string>>& celle, double& larghezza, double& altezza);
    // A table of cells from its top-left corner (x, y) downwards: each cell
    // height times `fattore`, each row as tall as twice its tallest text,
    // each column as wide as its widest single text plus a margin, a joined
    // run of cells with no line between them and its text over the run.
    // Gives back its width and height; the index of its first entity.
    int AddTabella(double x, double y, double fattore, const std::string& layer, const TVetCelle_vd& celle,
                   double& larghezza, double& altezza);
    // Two measures of a text: its height and the horizontal room it takes.
    void GetIngombroTesto(const std::string& testo, double altezza, double angoloOrario, double& misura1,
                          double& misura2) const;

    int CreaBlocco(const std::string& nome, float xBase, float yBase, const std::string& layer);
    void AddEntBlocco(const std::string& blocco, int figura);
    int AddBlocco(const std::string& nome, float x, float y, float scalaX = 1.0f, float scalaY = 1.0f,
                  float rotazione = 0.0f, const std::string& layer = "0");
    void SendToBack(int figura);

    void Regen() {}
    bool FindLimits(double& xmin, double& ymin, double& xmax, double& ymax) const;
    void SetLimits(double xmin, double ymin, double xmax, double ymax);
    void ZoomExtents() { base_.ZoomExtents(); }
    void ZoomWindow(double x1, double y1, double x2, double y2);
    // Removes layers and blocks that nothing refers to.
    void Purge();
    void ScalaDisegno(double fattore) { base_.ScalaDisegno(fattore); }
    // Makes another drawing's block of that name hold this drawing's entities
    // (added to its model space when the name is empty), without inserting it; the layers,
    // line types, text and dimension styles and blocks missing there are added.
    void CopiaInBlocco(TDXFReaderD_vd& destinazione, const std::string& nomeBlocco);
    void CopiaInBlocco(vantor::TDXFReaderD& destinazione, const std::string& nomeBlocco);
    // Copies this drawing into another as a block of that name inserted at
    // (x, y) with a scale (CopiaInBlocco, then the insert).
    void CopiaDisegno(TDXFReaderD_vd& destinazione, const std::string& nomeBlocco, double x, double y, double r1,
                      double r2, double scala);
    // File version of a CAD version number of the drawing preferences.
    static int Conv_VersioneDxf_Old(int versioneCad);

    bool ReadDXF(const std::string& file, bool opzione = false, int r1 = 0, int r2 = 0);
    // Version (as Conv_VersioneDxf_Old gives it): 0 R12, 1 and 2 the 2000
    // format, 20 a bitmap (BMP) of the drawing through the installed rasteriser.
    bool WriteDXF(const std::string& file, int versione = 2, bool opzione = false);
    const std::string& UltimoErrore() const { return errore_; }

private:
    vantor::TDXFReaderD base_;
    TDocumentoVd documento_;
    std::string errore_;
};

} // namespace kestra
