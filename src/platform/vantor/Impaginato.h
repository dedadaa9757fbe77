#pragma once
// Paged sheet output: drawings laid out in strips and columns on sheets of a
// given size and scale, each sheet written as one DXF file named after the
// current output name plus "_" and the sheet number ("_01", "_02", ...).
//
// Units: the drawings handed in are in millimetres of the real object; at
// scale 1:n a sheet of W x H paper millimetres covers W*n x H*n units. Each
// drawing is given with its size first (IngombroDisegno) and then its
// entities relative to its lower-left corner.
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
    void CambiaScala(int n);
    void IngombroDisegno(double larghezza, double altezza);

    // Layers declared on every sheet.
    void AddLayer(const std::string& nome, int colore, const std::string& tipoLinea, float spessoreMm);
    void LineaS(float x1, float y1, float x2, float y2, const std::string& layer, float l = 0.0f, float p = -3.0f,
                int c = -1);
    void LineaTS(float x1, float y1, float x2, float y2, const std::string& layer, float l = 0.0f, float p = -3.0f,
                 int c = -1);
    // At most 251 points (ERangeError beyond).
    void PolyS(std::span<const TPointS> punti, int n, int flag, const std::string& layer, int hatch, float l = 0.0f,
               float p = -3.0f, int c = -1);
    void CerchioS(float x, float y, float raggio, const std::string& layer, float l = 0.0f, float p = -3.0f,
                  int c = -1);
    // Alignment as two letters; rotation in degrees counter-clockwise.
    void Testo2S(const std::string& testo, const std::string& allineamento, float x, float y, float altezza,
                 float rotazione, const std::string& layer, float l = 0.0f, float p = -3.0f, int c = -1);
    // Any entity, translated by (-xmin, -ymin) first.
    void Entity(const DxfEntita& e, double xmin, double ymin);

    void Chiudi();
    void Interrompi() { interrotto_ = true; }
    bool Interrotto() const { return interrotto_; }
    const std::vector<std::filesystem::path>& FileScritti() const { return scritti_; }
    int NumeroFoglio() const { return foglio_; }
    // Where the last drawing went: lower-left corner in output units and its scale factor.
    TPointD UltimaPosizione() const { return origine_; }
    double UltimoFattore() const { return fattore_; }

private:
    std::string nome_;
    int righe_ = 1;
    int scala_ = 50;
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

    double LarghezzaUtile() const { return larghezza_ - ms_ - md_; }
    double AltezzaUtile() const { return altezza_ - mt_ - mb_; }
    void ApriFoglio();
    void ScriviFoglio();
    TPointD Mappa(double x, double y) const;
    TDXFReaderD& Foglio();
};

} // namespace vantor
