#pragma once
// Shared services of the reinforcement design of columns, beams, piles and
// plinth sections: concrete shapes by letter and their quantities, covers,
// check-point abscissae, bar counts, diameters and spacings, the code limits
// of the reinforcement (least and greatest steel, geometric limits of the
// section, bond, anchorage and lap lengths), the ordering of the column load
// lists and the normalised axial force of columns.
//
// Units: cm, cm², daN, daN·cm, daN/cm² unless a routine says otherwise; bar
// diameters in whole mm (one byte), growing in steps of 2 mm. Every routine
// is a pure function of its arguments (or writes only through them): they
// may run at once on different members. A count, a cover or an index beyond
// its type raises vantor::ERangeError.
//
// Design code selector (the byte of the general data): 0 seismic ordinance
// 2003/2005, 1 D.M. 9/1/1996, 2 D.M. 14/9/2005, 3 Eurocodes, 5 D.M.
// 14/1/2008, 6 D.M. 17/1/2018; other values select no code-specific rule.
#include <array>
#include <cstdint>
#include <vector>

#include "checkdata/preparation/USollecitazioniSezioni.h"
#include "checks/sections/UVerificheSLU2.h"
#include "platform/quarnet/Ustrutturedatislu.h"
#include "platform/vantor/Strutture.h"

namespace checks {

using TVettSArm = std::vector<float>;


// ---------------------------------------------------------------------------
// Concrete shape by letter.
//
// 'R' rectangle (B, H); 'C' circle (Raggio); 'T' tee with the flange on top,
// 'F' the tee turned half a turn (B the web, overhangs left/right of the
// flange, HSup the flange, HMed the web below it); 'I' double tee (top and
// bottom overhangs, HSup top flange, HMed web, HInf bottom flange); '+'
// cross (B the vertical arm, SbSupSx/SbSupDx the horizontal arm's left and
// right, HSup above the arm, HMed the arm, HInf below it). cm.
struct TFormaCLS {
    char Forma = 'R';
    float Raggio = 0;
    float B = 0, H = 0;
    float SbSupSx = 0, SbSupDx = 0, SbInfSx = 0, SbInfDx = 0;
    float HSup = 0, HMed = 0, HInf = 0;

    float AltezzaTotale() const;   // overall height of the shape
    float LarghezzaTotale() const; // overall width of the shape
};

// A column as the instability check sees it: its segment lengths (cm) and
// its concrete shape.
struct TPilastroTratti {
    std::vector<float> Tratti;
    TFormaCLS Forma;
};

// Cover bytes of the durability type (mm).
struct TDatiDurabilita {
    uint8_t CminDur = 0;       // structural minimum cover for durability
    uint8_t DeltaCdurGamma = 0; // additive safety element
    uint8_t DeltaCdurSt = 0;    // reduction for stainless steel
    uint8_t DeltaCdurAdd = 0;   // reduction for additional protection
    uint8_t DeltaCdev = 0;      // allowance for execution deviation
    uint8_t TipoStrato = 0;     // 0..3: which transverse diameter lies outside the bar
    uint8_t Selettore2 = 0;
    uint8_t Aggiungi5 = 0;      // adds 5 mm
};

// Distance of a bar layer from the concrete edge (mm):
// the greatest of the bar diameter, the durability cover and 10 mm, plus the
// transverse bar the layer kind puts outside it, 5 mm on request and the
// execution allowance. EN 1992-1-1 4.4.1, NTC 2018 C4.1.6.1.3.
uint8_t CalcolaDistanzaBarreDalBordo(uint8_t diamA, uint8_t diamB, uint8_t diamC, uint8_t diamD, uint8_t diamE,
                                     uint8_t diamBarra, const TDatiDurabilita& dur, uint8_t selettore2,
                                     bool contatto);

// Dimension list of the layout routines (mm, then the cover in mm).
void DimensioniSezionePerForma(char forma, TVettSArm& dim, float raggio, float b, float h, float sbSupSx,
                               float sbSupDx, float sbInfSx, float sbInfDx, float hSup, float hMed, float hInf,
                               float copriferro);
void DimensioniSezioneDaForma(const TFormaCLS& f, TVettSArm& dim, float copriferro);
// Gross area (cm²); soloAnima: the web alone for 'T', 'F', 'I', '+'. A
// circle, as any other letter, gives B·H of its record.
float AreaSezioneCalcestruzzo(const TFormaCLS& f, bool soloAnima);
void AreeAnimaEAlaSezione(const TFormaCLS& f, float& anima, float& ala);
float DimensioneSezionePerDirezione(const TFormaCLS& f, int direzione);

// Abscissa of check point b (1..9, the eighth-points) of segment a (1-based).
float AscissaPuntoVerifica(int segmento, int punto, const std::vector<float>& tratti);
float LunghezzaTotaleTratti(const std::vector<float>& tratti);
// Σ π (d/20)² over the bars (cm²).
float AreaTotaleBarre(const quarnet::TSezioneNew& sez);
// Fills a missing (exactly zero) value of each pair from its partner.
void CompletaValoriMancanti(float& p1, float& n1, float& p2, float& n2, float& p3, float& n3, float& p4,
                            float& n4);
void CompletaValoriMancanti(TMomRes_EstremiPil& m);
// Adds one to a byte counter; 255 cannot grow.
uint8_t& IncrementaContatoreByte(uint8_t& contatore);

// ---------------------------------------------------------------------------
// Bar counts, diameters and spacing.

// Least centre-to-centre spacing of two bars: a clear gap of one diameter
// and at least 2 cm (EN 1992-1-1 8.2, NTC 2018 4.1.6.1.4).
float InterferroMinimo(int diametro);

// The bars of one face of a beam section, counted by diameter (index: the
// diameter in mm), laid in one row across a web B wide (cm) inside the
// clear cover `cop` (cm) and the stirrups (diameter mm). Their clear
// spacing (mm): (10·(B − 2·cop) − 2·φst − Σφ) / (n − 1); 1e9 with fewer
// than two bars.
using TBarrePerDiametro = std::array<int16_t, 61>;
float InterasseNettoBarre(const TBarrePerDiametro& barre, float B, float cop, float diamStaffe);
// The layers those bars need when each keeps the code's least clear
// spacing, the largest diameter and 20 mm (EN 1992-1-1 8.2 (2) with k1 = 1,
// NTC 2018 4.1.6.1.4; the aggregate's size is not kept with the span), each
// place as wide as the largest bar: a layer holds
// floor((10·(B − 2·cop) − 2·φst − φ) / (φ + s)) + 1 bars, the layers one
// bar and one spacing apart (8.2 (3)), as the beam line lays them. 0 with
// no bar, 1048576 when not even one bar fits the web.
int StratiBarreFaccia(const TBarrePerDiametro& barre, float B, float cop, float diamStaffe);
// The most layers a face's bars are laid in (the beam line's limit).
constexpr int MaxStratiBarreFaccia = 3;
// True when the bars cannot keep that spacing in as many layers: the rule
// the beam line lays its bars by, the check run and the rebar editor
// check them by (the record keeps counts, not the layers the bars lie in).
bool InterasseBarreInsufficiente(const TBarrePerDiametro& barre, float B, float cop, float diamStaffe);

bool VerificaInterferroCircolare(int diamMin, int diamMax, int diam, bool senzaRaddoppio, float distanzaBordo,
                                 float raggio, int n);
int NumeroBarreCircolariPerPasso(int diam, uint8_t diamStaffa, float copriferro, float raggio, float passoMax);
bool IncrementaBarreCircolari(int diamMin, uint8_t diamMax, uint8_t numeroRipartenza, bool senzaRaddoppio,
                              uint8_t& diametroCambiato, uint8_t& diam, uint8_t& numero, float distanzaBordo,
                              float raggio);
bool VerificaPassoBarrePilastro(int diam, int diamMin, int diamMax, float& passo, uint8_t bracciIntermedi,
                                int numBarre, float distanzaBordo, float lato);
bool IncrementaDiametriBarre(uint8_t diamMax, uint8_t& diamBase, uint8_t& diamCompagno);
bool AumentaDiametroGruppiBarre(bool escludiA, bool escludiB, bool escludiC, int& num1, int& num2, int& num3,
                                uint8_t& diamSpigoli, uint8_t& diamLato1, uint8_t& diamLato2, uint8_t& diamGruppo3,
                                bool innalzamentoCongiunto, int min1, int min2, int min3, uint8_t diamObiettivo);
void NumeroBarrePerLatoDaPasso(const TFormaCLS& f, uint8_t baie1, uint8_t baie2, uint8_t baie3, int& num3,
                               int& num2, int& num1, float passoMax, float copriferro);
int NumeroBarreIntermedieTrave(int numIniziale, uint8_t diam, uint8_t& numero, uint8_t& aggiunte, bool salta1,
                               bool salta2, float passoMax, uint8_t esistenti, float copriferro, float faccia);

// ---------------------------------------------------------------------------
// Code limits.

// Least and greatest longitudinal steel of a column (cm²): NTC 2018
// 4.1.6.1.2 (0.1 NEd/fyd, 0.003 Ac, 4 %) and 7.4.6.2.2 (1 % with seismic
// detailing), EN 1992-1-1 9.5.2 (0.002 Ac) and EN 1998-1 5.4.3.2.2 (1 %).
void CalcolaArmaturaMinimaMassimaPilastro(bool senzaMinimo, bool sismica, vantor::TNormativa norma, char classe, float Ac,
                                          float fyd, float NEd, float& AsMax, float& AsMin);
float RapportoMinimoArmaturaCompressaTrave(vantor::TNormativa norma, char classe, float luce, float altezza, float ascissa,
                                           bool zonaCritica, bool dissipativa);
struct TMinimiTrave {
    float A1 = 0, A2 = 0, A3 = 0, A4 = 0, A5 = 0;
    float RapportoMax = 0.5f;
};
// a, b: width and effective depth of the 1.4/fyk rule; d effective depth;
// e, f: the two widths; l the area of the area-proportional rules.
void CalcolaArmaturaMinimaTrave(vantor::TNormativa norma, char classe, bool salta, bool minimoFisso, bool esenzioneF,
                                bool minimoSismico, char forma, float a, float b, float d, float e, float f,
                                float fctm, float fyk, float l, TMinimiTrave& r);
// Geometric limits of a column section: 41 (too small), 42 (side ratio,
// a warning). The last code written wins.
bool VerificaDimensioniPilastro(vantor::TNormativa norma, char classe, bool esenzioneNorma0, bool flagNorma1,
                                bool flagNorma56, const TFormaCLS& f, uint8_t& codice);
bool VerificaDimensioniTrave(vantor::TNormativa norma, char classe, bool sismica, const TFormaCLS& f, uint8_t& codice);
// Bond strength fbd (N/mm²) of EN 1992-1-1 8.4.2 (good bond, η1 = 1).
float CalcolaTensioneAderenza(bool riduzione1, bool riduzione2, float fck, int diam);
// Anchorage length (mm) of a bar at stress sigma (N/mm²), EN 1992-1-1 8.4.3.
float CalcolaLunghezzaAncoraggio(uint8_t diam, float sigma, float fck);
float CalcolaLunghezzaSovrapposizione(uint8_t diam, float sigma, float fck);

// ---------------------------------------------------------------------------
// Load ordering.

int ConfrontaValoriAbs(float tolleranza, float x, float y);
int ConfrontaValori(float tolleranza, float x, float y);
// Orders every section's list by the first moment (then the second), ties
// by the axial force, keeping the last k entries in place; the ordinal of
// each entry becomes its position before the ordering.
void OrdinaCarichiSezioniPilastro(checkdata::TCARICHIELEMENTO& carichi, uint8_t k);
// Trailing combinations with N, Mx, My all truncating to zero in both the
// first and the last section (the smaller count).
int ContaCombinazioniNulleFinali(const checkdata::TCARICHIELEMENTO& carichi);

// ---------------------------------------------------------------------------
// Normalised axial force and the largest bar diameter of columns.

// Normalised axial force record: defaults 100, 0, 0, 0, 0, 1000.
using TDatiControllo_SfAxialNorm_Pil = std::array<float, 6>;
// EN 1998-1 5.4.3.2.1 (νd ≤ 0.65 DCM, 0.55 DCH), NTC 2008/2018 7.4.4.2.2
// (0.65 class B, 0.55 class A). Codes 151, 162, 163.
void VerificaSforzoNormaleNormalizzato(vantor::TNormativa norma, char classe, bool dettagliSismici, float Ac, float N,
                                       float fcd, TDatiControllo_SfAxialNorm_Pil& r, uint8_t& codice,
                                       uint8_t& applicato);
int DiametroMassimoBarrePilastro(uint8_t tipoForma, bool estensione, int diamUtente);

// ---------------------------------------------------------------------------
// Bars of wall bands.

// Least clear spacing of bars of diameter d (mm): max(d/10 + 2, 2 d/10) cm.
double InterasseMinimoBarreParete(int d);

// Bars of diameter d at most `passo` apart over a band of length L whose
// first and last bars stand `cSx` and `cDx` from its edges: the least
// n >= 2 with u/(n-1) <= passo, u = L - cDx - cSx - d/10 - max(d/10 + 2,
// 2 d/10); 0 when the spacing is not positive.
int NumeroFerriPerPassoMassimo(int d, double passo, double cDx, double cSx, double L);

} // namespace checks
