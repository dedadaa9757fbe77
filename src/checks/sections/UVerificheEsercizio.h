#pragma once
// Service checks of reinforced-concrete sections and members: stresses of the
// cracked section, crack widths, deflections along a member, the cracked and
// uncracked section states on polygons, the default crack-width limits.
//
// Units: mm, mm², N, N·mm, N/mm² (the material record of the crack-width
// check in daN/cm², converted inside). Stresses and axial forces positive in
// compression. The first moment M1 (Mx) acts about the horizontal axis of the
// outline and compresses its fibres of larger y when positive; the second
// (M2, My) compresses the fibres of larger x.
#include <cstdint>
#include <vector>

#include "platform/quarnet/Uffprex.h"
#include "platform/quarnet/Uprocedurecomuniverificheslu.h"
#include "platform/quarnet/Ustrutturedatislu.h"
#include "platform/vantor/Strutture.h"
#include "platform/vantor2/Materiali.h"

namespace checks {

using TVettS = std::vector<float>;

// Stresses of the cracked section and their check against the limits.
// Returns an outcome code of the section engine (0 when computed).
int VerificaTensioniEsercizioSezione(char Forma, int NumFerri, const vantor::TVetPointD& PuntiFerri,
                                     double N, double Mx, double My, const TVettS& Dimensioni,
                                     const TVettS& DiamFerri, const TVettS& AreeFerri, double n,
                                     double LimiteCls, double LimiteAcciaio, double& SigmaC,
                                     double& SigmaS, double& CoeffSicurezza, uint8_t& Verificato);
// The same for a section of several pieces: the shape's outline and further pieces.
int VerificaTensioniEsercizioSezioneComposta(
    char Forma, int NumFerri, const vantor::TVetPointD& PuntiFerri, double N, double Mx, double My,
    const TVettS& Dimensioni, const TVettS& DiamFerri, const TVettS& AreeFerri, double n,
    double LimiteCls, double LimiteAcciaio, const std::vector<vantor::TVetPointD>& ParteAggiuntive,
    double& SigmaC, double& SigmaS, double& CoeffSicurezza, uint8_t& Verificato);
int TensioniSezioneFessurata(const std::vector<vantor::TVetPointD>& Contorni, int NumFerri,
                             double N, double Mx, double My, const vantor::TVetPointD& PuntiFerri,
                             const TVettS& DiamFerri, const TVettS& AreeFerri, double n,
                             double& SigmaC, double& SigmaS);

// Cracked (Modo 0) or uncracked (Modo 1) state of a section.
struct TStatoSezione {
    int Esito = 0;
    vantor::TPointD Asse1, Asse2;     // neutral axis
    bool ConAsseNeutro = false;
    std::vector<double> SigmaFerri;   // negative in tension
    double SigmaCtMax = 0.0;          // largest concrete tension (uncracked)
    double SigmaCMax = 0.0;           // largest concrete compression
    double SigmaSMax = 0.0;           // largest bar tension
    double DistTesa = 0.0;            // extreme tensioned fibre from the axis
    double DistCompressa = 0.0;
    double Inerzia = 0.0;             // of the resisting section about the axis
    bool FerriDistanziati = false;    // tensioned bars more than 5 (c + φ/2) apart (crack widths only)
    vantor::TVetPointD FerriTesi;     // positions of the tensioned bars
    std::vector<vantor::TVetPointD> ParteTesa;
    vantor::TVetPointD Contorno;
};
constexpr uint8_t ModoFessurata = 0;
constexpr uint8_t ModoNonFessurata = 1;

int SezioneFessurataPoligoni(uint8_t Modo, const TVettS& Dimensioni, char Forma,
                             const vantor::TVetPointD& PuntiFerri, const TVettS& AreeFerri, double N,
                             double M1, double M2, double n, TStatoSezione& s);
int SezioneFessurataRettangolare(uint8_t Modo, const TVettS& Dimensioni,
                                 const vantor::TVetPointD& PuntiFerri, const TVettS& AreeFerri,
                                 double N, double M1, double M2, double n, TStatoSezione& s);
// Polygon tools of the rectangle solver: the part of a polygon on the left
// of the line A->B (the right for the opposite), a cut piece as a polygon
// set, the first moment of polygons about a line with their farthest vertex.
vantor::TVetPointD TagliaPoligonoRetta(const vantor::TVetPointD& P, const vantor::TPointD& A,
                                       const vantor::TPointD& B);
vantor::TVetPointD TagliaPoligonoRettaOpposto(const vantor::TVetPointD& P, const vantor::TPointD& A,
                                              const vantor::TPointD& B);
vantor::TVetPoligonoS UnisciPartiPoligono(const vantor::TVetPointD& Pezzo);
void AreaMomentoStaticoRetta(const std::vector<vantor::TVetPointD>& Poligoni, const vantor::TPointD& A,
                             const vantor::TPointD& B, double& MomentoStatico, double& DistanzaMax);
std::vector<vantor::TVetPointD> CopiaMatricePunti(const std::vector<vantor::TVetPointD>& M);
// Neutral axis of bending without axial force for a given axis direction
// AngAsse (the compressed side on its left): the offset that balances the
// first moments of the compressed concrete and of the transformed bars (in
// the uncracked mode less Fattore times that of the tensioned concrete).
// Returns a point of the axis; bounded bisection.
bool PosizioneAsseNeutroPoligoni(uint8_t Modo, const vantor::TVetPointD& Contorno,
                                 const vantor::TVetPointD& PuntiFerri, const TVettS& AreeFerri, double n,
                                 double AngAsse, double Fattore, vantor::TPointD& PuntoAsse);
// Points at -1000 and +1000 along the direction Ang (radians) through P.
void EstremiRettaDirezione(const vantor::TPointD& P, double Ang, vantor::TPointD& A,
                           vantor::TPointD& B);
// Angle of the neutral axis of bending by M1, M2 and the resultant moment.
void DirezioneFlessione(double M1, double M2, double& AngoloAsse, double& MomentoRisultante);
void PuntiInRiferimentoLocale(vantor::TVetPointD& P, double x0, double y0, double a);
void PuntiInRiferimentoGlobale(vantor::TVetPointD& P, double x0, double y0, double a);

double DiametroEquivalente(const TVettS& Diametri);

// Crack width of a section of any shape letter ("F" taken as a "T" turned
// half a turn: the bars are given in the "F" frame). w in mm.
struct TDatiFessurazione {
    vantor::TNormativa Normativa = vantor::TNormativa::DM2018;       // 0-2 older Italian rules, 3 EC2, 5 and 6 D.M. 2008/2018
    uint8_t TipoFessura = 0;     // older rules: bond and duration
    double K3 = 3.4, K12 = 0.425;
    double DiamStaffa = 0.0;     // mm
    double Es = 200000.0;        // N/mm²
    double wLim = 0.3;           // mm
};
int AperturaFessureSezione(const TVettS& Dimensioni, const TVettS& DiamFerri, char Forma,
                           const TDatiFessurazione& dati, double NEd, double M1, double M2,
                           const vantor2::TMaterCls& Mat, const vantor::TVetPointD& PuntiFerri,
                           const TVettS& AreeFerri, double& w);
int VerificaFessurazioneSezione(const TVettS& Dimensioni, const TVettS& DiamFerri, vantor::TNormativa Normativa,
                                uint8_t Aux, uint8_t TipoFessura, char Forma, int Angolo, double K3,
                                double K12, double DiamStaffa, double Es, double Valore, double NEd,
                                double M1, double M2, double wLim, const vantor2::TMaterCls& Mat,
                                int NumFerri, const vantor::TVetPointD& PuntiFerri,
                                const TVettS& AreeFerri, double& w, float& CoeffSicurezza,
                                uint8_t& Verificato);
int AperturaFessureSezioneRettangolare(const TVettS& Dimensioni, const TVettS& DiamFerri,
                                       const TDatiFessurazione& dati, double NEd, double M1,
                                       double M2, const vantor2::TMaterCls& Mat,
                                       const vantor::TVetPointD& PuntiFerri, const TVettS& AreeFerri,
                                       bool SoloMomento, double& w);
int VerificaFessurazioneSezioneRettangolare(const TVettS& Dimensioni, const TVettS& DiamFerri,
                                            vantor::TNormativa Normativa, uint8_t TipoFessura, double K3,
                                            double K12, double DiamStaffa, double Es, double NEd,
                                            double M1, double M2, double wLim,
                                            const vantor2::TMaterCls& Mat, int NumFerri,
                                            const vantor::TVetPointD& PuntiFerri,
                                            const TVettS& AreeFerri, bool SoloMomento, double& w,
                                            float& CoeffSicurezza, uint8_t& Verificato);

// A bar of a check section in the service units: position and diameter in
// mm, area in mm².
struct TFerro1 {
    float x = 0.0f, y = 0.0f, fi = 0.0f, a = 0.0f;
};
using TFerri = std::vector<TFerro1>;
// The moment values of one span at its segment ends.
using TAscissa = std::vector<double>;
// The bars of a check section (cm) in mm: position × 10, the nominal
// diameter, the area π·fi²/4.
TFerri FerriSezioneServizio(const quarnet::TSezioneNew& Sezione);

// Deflection along a member of spans, each with its segments, section and
// the moment diagram of every combination (one value per segment end).
struct TCampataFreccia {
    double Luce = 0.0;            // mm
    int NumConci = 1;
    int Angolo = 180;             // 0, 90, 180, 270, 360
    char Forma = 'R';
    TVettS Dimensioni;            // mm, cover last
    vantor::TVetPointD PuntiFerri; // mm
    TVettS AreeFerri;             // mm²
    // The bars of the span's check section.
    void AssegnaFerri(const TFerri& Ferri);
};
// Outcome of a deflection family beyond its limit (the same code for the
// three combination families, as the span's record stores it).
constexpr uint8_t EsitoFrecciaOltreLimite = 14;
struct TFamigliaFreccia {
    bool Attiva = false;
    double Limite = 0.0;          // mm
    // Per combination, per span: NumConci + 1 moment values (N·mm).
    std::vector<std::vector<TAscissa>> Diagrammi;
    uint8_t Esito = 0;            // EsitoFrecciaOltreLimite when a deflection exceeds the limit
    double CoeffSicurezza = 100000.0;
    double FrecciaMax = 0.0, FrecciaMin = 0.0;
};
struct TDatiFreccia {
    double Ec = 30000.0;          // N/mm²
    double n = 15.0;
    double ft = 2.5;              // tensile strength of the cracking moment
    double kt = 1.0;              // its divisor
    vantor::TNormativa Normativa = vantor::TNormativa::DM2018;
    uint8_t TipoFessura = 0;
};
// Largest and smallest deflection of the member, simply supported at its ends.
int FrecciaElemento(const std::vector<TCampataFreccia>& Campate,
                    const std::vector<TAscissa>& Diagramma, const TDatiFreccia& dati,
                    double& FrecciaMax, double& FrecciaMin);
int VerificaFrecciaCombinazioni(const std::vector<TCampataFreccia>& Campate, const TDatiFreccia& dati,
                                TFamigliaFreccia& fam);
int VerificaEsercizioLungoElemento(const std::vector<TCampataFreccia>& Campate,
                                   const TDatiFreccia& dati, TFamigliaFreccia Famiglie[3]);

// Default crack-width limit (mm); codes outside the table leave the result.
void LimiteAperturaFessure(int Combinazione, int Ambiente, int Armatura, float& Limite);
void CoefficientiCalcoloFessure(int Combinazione, int Ambiente, float& Coeff1, float& Coeff2);

} // namespace checks
