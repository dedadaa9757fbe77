#pragma once
// The drawing model behind both drawing back-ends: layers, line types, text
// styles, blocks and entities in model space. Coordinates are drawing units
// (cm in the program's drawings); angles are degrees counter-clockwise.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/vantor/Strutture.h"

namespace vantor {

constexpr int kColoreDaLayer = 256;
constexpr int kColoreDaBlocco = 0;

struct DxfLayer {
    std::string nome;
    int colore = 7;                     // ACI 1..255
    std::string tipoLinea = "CONTINUOUS";
    int spessore = -3;                  // line weight in hundredths of mm; -3 default
};

struct DxfTipoLinea {
    std::string nome;
    std::string descrizione;
    std::vector<double> elementi; // dash > 0, gap < 0, dot 0
};

enum class DxfTipo { Linea, Polilinea, Cerchio, Arco, Punto, Testo, Quota, Inserto, Tratteggio, Altro };

struct DxfEntita {
    DxfTipo tipo = DxfTipo::Linea;
    std::string layer = "0";
    int colore = kColoreDaLayer;
    std::string tipoLinea;           // empty = by layer
    double scalaTipoLinea = 1.0;
    std::vector<TPointD> punti;      // line: 2; polyline/hatch: vertices; circle, arc, point, text, insert: 1;
                                     // dimension: 10, 11, 13, 14 (dimension line, text, first and second point)
    bool chiusa = false;
    double larghezzaIniziale = 0.0, larghezzaFinale = 0.0;
    double raggio = 0.0;
    double angolo1 = 0.0, angolo2 = 0.0; // arc start and end
    std::string testo;               // text; dimension text
    double altezza = 0.0;            // text height; dimension text height
    double rotazione = 0.0;          // text and insert rotation; rotated dimension angle
    double fattoreLarghezza = 1.0;
    int allineaH = 0;                // DXF 72: 0 left, 1 centre, 2 right, 4 middle
    int allineaV = 0;                // DXF 73: 0 baseline, 1 bottom, 2 middle, 3 top
    std::string stile = "STANDARD";
    // Dimensions.
    int tipoQuota = 1;               // 0 rotated (horizontal/vertical), 1 aligned
    double misura = 0.0;
    double freccia = 0.0;
    double distanza = 0.0;           // signed offset of the dimension line
    // DIMLFAC: the figure a dimension reads is its measured length times
    // this (a sheet in paper millimetres reads the real centimetres).
    double fattoreLunghezza = 1.0;
    std::string bloccoQuota;         // "*Dn" as read
    // Inserts and hatches.
    std::string blocco;              // block inserted
    double scalaX = 1.0, scalaY = 1.0;
    std::string motivo;              // hatch pattern; "SOLID"
    double scalaMotivo = 1.0;
    // A hatch's further boundary paths, inside its outer one (`punti`):
    // the islands left unfilled (a column standing wholly inside a wall).
    std::vector<std::vector<TPointD>> isole;
    // Extended data of a block insert: the application's name and its
    // groups (1000..1071, values as text), written after the insert's own.
    std::string appDatiEstesi;
    std::vector<std::pair<int, std::string>> datiEstesi;
    // Entities of other kinds kept as read.
    std::string nomeTipo;
    std::vector<std::pair<int, std::string>> gruppi;
};

// A named dimension style: text height, arrow size, text style.
struct DxfStileQuota {
    std::string nome;
    double altezzaTesto = 2.5;
    double freccia = 2.5;
    std::string stileTesto = "STANDARD";
    double fattoreLunghezza = 1.0; // DIMLFAC
};

struct DxfBlocco {
    std::string nome;
    TPointD base{0, 0};
    std::string layer = "0";
    std::vector<DxfEntita> entita;
};

struct DxfDisegno {
    std::vector<DxfLayer> layer;
    std::vector<DxfTipoLinea> tipiLinea;
    std::vector<std::string> stiliTesto;
    std::vector<DxfStileQuota> stiliQuota; // besides "Standard" and one per dimension size
    std::vector<DxfEntita> entita;
    std::vector<DxfBlocco> blocchi;
    TPointD limiteMin{0, 0}, limiteMax{420, 297};
    double dimAsz = 2.5, dimTxt = 2.5;
    bool dimSe1 = false, dimSe2 = false;
    // $INSUNITS: what one drawing unit is (5 centimetres, the drawings' own
    // unit; 4 millimetres, a sheet's paper).
    int unita = 5;
    // A sheet's extents are its paper (the frame holds everything on it): a
    // text's width is only estimated and must not carry them past it.
    bool estensioneDaLimiti = false;

    DxfDisegno();
    void Svuota();
    // Declaring a layer twice keeps the first declaration.
    DxfLayer& AggiungiLayer(const std::string& nome, int colore = 7, const std::string& tipoLinea = {},
                            int spessore = -3);
    DxfLayer* TrovaLayer(const std::string& nome);
    const DxfLayer* TrovaLayer(const std::string& nome) const;
    DxfBlocco* TrovaBlocco(const std::string& nome);
    const DxfBlocco* TrovaBlocco(const std::string& nome) const;
    void AggiungiTipoLinea(const DxfTipoLinea& t);
    void AggiungiStileTesto(const std::string& nome);
    // Declaring a dimension style twice keeps the first declaration.
    void AggiungiStileQuota(const DxfStileQuota& s);
    // Applications named by the entities' extended data, besides "ACAD".
    std::vector<std::string> AppDatiEstesi() const;
    // Extents of model space (false when it is empty).
    // With `testiGiustificati` a text covers the box its justification
    // places (a centred or right-aligned text reaches left of its insertion
    // point, a middle or top one below it), as a sheet lays it out; without,
    // the box from the insertion point that the views have always used.
    bool Estensione(double& xmin, double& ymin, double& xmax, double& ymax, bool testiGiustificati = false) const;
};

// Every vertex of an entity through f: its points and its islands' rings,
// so that a hatch moves, turns and scales with its holes.
template <class F>
void TrasformaVertici(DxfEntita& e, F&& f)
{
    for (auto& p : e.punti) p = f(p);
    for (auto& anello : e.isole)
        for (auto& p : anello) p = f(p);
}

// Points an entity covers, for extents and rasterising (arcs and circles by their box).
void PuntiIngombro(const DxfEntita& e, std::vector<TPointD>& punti);
// The corners of a text's box placed by its justification.
void PuntiTestoGiustificato(const DxfEntita& e, std::vector<TPointD>& punti);
// The two-letter alignment code of the callers (H then V: L/C/R/M, D/C/U;
// also "C" and "DC") as DXF justifications.
void AllineamentoDaCodice(const std::string& codice, int& h, int& v);
std::string CodiceDaAllineamento(int h, int v);

} // namespace vantor
