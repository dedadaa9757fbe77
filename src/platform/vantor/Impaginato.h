#pragma once
// Paged sheet output: drawings laid out in strips and columns on sheets of a
// given size and scale, each sheet written as one DXF file named after the
// current output name plus "_" and the sheet number ("_01", "_02", ...).
//
// Units: the drawings handed in are in millimetres of the real object; a
// sheet opened while the scale is 1:n covers W*n x H*n units for W x H paper
// millimetres, and keeps those units whatever scale later drawings on it
// have (a drawing at 1:m lands on it enlarged n/m times, a title block at
// 1:1 n times). A scale of 1 set for a title block does not change the units
// of the sheets opened after it. Each drawing is given with its size first
// (IngombroDisegno) and then its entities relative to its lower-left corner;
// CopiaDisegno does both for a whole drawing.
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/vantor/Dxfreaderd.h"

namespace vantor {

class TImpaginato {
public:
    TImpaginato();

    void Crea(int n = 1);
    // posizioneTestata: 0 strips are filled from the top, 1 from the bottom.
    void Apri(const std::string& nome, int righe, int scala, int posizioneTestata, int versioneCad,
              bool scalaSeNonEntra, bool anteprima = false, bool marcatoriPiegatura = false);
    void DefinisciFoglio(double larghezza, double altezza, double margineSx, double margineDx, double margineSup,
                         double margineInf);
    void CambioNome(const std::string& nome);
    void CambiaFoglio();
    void CambiaColonna();
    void CambiaNumeroStriscie(int n);
    void CambiaAltStriscia(double altezza); // paper mm; 0 = sheet height / strips
    double GetAltStriscia() const;
    // The strip height set (0: the sheet height divided by the rows).
    double AltStrisciaImpostata() const { return altStriscia_; }
    void CambiaScala(int n);
    void IngombroDisegno(double larghezza, double altezza);

    // Layers declared on every sheet.
    void AddLayer(const std::string& nome, int colore, const std::string& tipoLinea, float spessoreMm);
    void LineaS(float x1, float y1, float x2, float y2, const std::string& layer, float l = 0.0f, float p = -3.0f,
                int c = -1);
    void LineaTS(float x1, float y1, float x2, float y2, const std::string& layer, float l = 0.0f, float p = -3.0f,
                 int c = -1);
    // A polyline of more than 251 points (the most a sheet polyline holds)
    // goes on the sheet as joined pieces with the same vertices.
    void PolyS(std::span<const TPointS> punti, int n, int flag, const std::string& layer, int hatch, float l = 0.0f,
               float p = -3.0f, int c = -1);
    void CerchioS(float x, float y, float raggio, const std::string& layer, float l = 0.0f, float p = -3.0f,
                  int c = -1);
    // Alignment as two letters; rotation in degrees counter-clockwise.
    void Testo2S(const std::string& testo, const std::string& allineamento, float x, float y, float altezza,
                 float rotazione, const std::string& layer, float l = 0.0f, float p = -3.0f, int c = -1);
    // Any entity, translated by (-xmin, -ymin) and multiplied by `unita`
    // (drawing units to millimetres) first. The blocks an insert names must
    // be on the sheet (CopiaDisegno copies them).
    void Entity(const DxfEntita& e, double xmin, double ymin, double unita = 1.0);
    // A whole drawing as one drawing block: its layers, dimension styles and
    // blocks, then every entity with one mapping (drawing units times
    // `unita` into millimetres, then placed); false for an empty drawing.
    bool CopiaDisegno(const DxfDisegno& d, double unita);
    static constexpr int kMaxPuntiPoly = 251;

    void Chiudi();
    void Interrompi() { interrotto_ = true; }
    bool Interrotto() const { return interrotto_; }
    const std::vector<std::filesystem::path>& FileScritti() const { return scritti_; }
    // Why the last sheet could not be written (empty while every sheet was).
    const std::string& ErroreScrittura() const { return erroreScrittura_; }
    int NumeroFoglio() const { return foglio_; }
    // Where the last drawing went: lower-left corner in output units and its
    // reduction when it did not fit (1 when it did).
    TPointD UltimaPosizione() const { return origine_; }
    double UltimoFattore() const { return fattore_; }
    // Output units per millimetre of the real object of the last drawing.
    double FattoreUscita() const { return fattore_ * conversione_; }
    int ScalaFoglio() const { return scalaFoglio_; }
    // The sheets in output units: the whole sheet and its printable box.
    double LarghezzaFoglio() const { return larghezza_; }
    double AltezzaFoglio() const { return altezza_; }
    double MargineSx() const { return ms_; }
    double MargineInf() const { return mb_; }
    double LarghezzaStampabile() const { return LarghezzaUtile(); }
    double AltezzaStampabile() const { return AltezzaUtile(); }

private:
    std::string nome_;
    int righe_ = 1;
    int scala_ = 50;
    int scalaRif_ = 50;    // units of the next sheet (the last scale other than 1)
    int scalaFoglio_ = 50; // units of the current sheet
    double conversione_ = 1.0; // scalaFoglio_ / scala_ for the last drawing
    int posizione_ = 0;
    int versioneCad_ = 2000;
    bool scalaSeNonEntra_ = false;
    bool marcatori_ = false;
    double larghezza_ = 420, altezza_ = 297, ms_ = 10, md_ = 10, mt_ = 10, mb_ = 10;
    double altStriscia_ = 0;
    bool interrotto_ = false;
    bool aperto_ = false;

    std::unique_ptr<TDXFReaderD> foglioCorrente_;
    std::vector<DxfLayer> layer_;
    int foglio_ = 0;          // sheet number of the current name
    bool foglioVuoto_ = true;
    bool nuovoFoglio_ = false, nuovaColonna_ = false;
    double colonna_ = 0;      // paper mm from the printable left edge
    double xUsato_ = 0;       // right end of what this sheet holds
    double cursoreX_ = 0;
    int striscia_ = 0;        // first strip of the current row
    int striscieRiga_ = 0;    // strips the current row takes
    TPointD origine_{0, 0};
    double fattore_ = 1.0;
    std::vector<std::filesystem::path> scritti_;
    std::string erroreScrittura_;

    double LarghezzaUtile() const { return larghezza_ - ms_ - md_; }
    double AltezzaUtile() const { return altezza_ - mt_ - mb_; }
    void ApriFoglio();
    void ScriviFoglio();
    TPointD Mappa(double x, double y) const;
    TDXFReaderD& Foglio();
    void AggiungiPoly(std::vector<TPointS> q, bool chiusa, const std::string& layer, int hatch, float l, float p,
                      int c);
};

} // namespace vantor
