#pragma once
// The masonry of infill panels: the compressive strength fk of masonry of
// solid and semi-solid artificial units (NTC 2018 Table 11.10.VI) by block
// strength fbk and mortar class, and the values a model's infill typology
// gives of it. The out-of-plane checks of the panels and the equivalent
// diagonal struts of the frame model read fk from here, so that one panel
// has one strength.
//
// Units: daN/cm².
namespace nubrel {
struct TTipoTamponamento;
}

namespace checkdata {

// fk of the table, interpolated on fbk, columns by mortar class 1 (weakest)
// to 4 (5 is read as 4; below 1 as 1). Element type 1: the table as
// published; 2: its first row reads 10 in every class; any other: the
// first row left out. fbk below the first usable row is raised to it and
// written back; above the last row the last value holds (row 300 for class
// 1, which has no row 400).
double ResistenzaCompressioneMuraturaTabella(int tipoElemento, float& fbk, int classeMalta);

// The block strength of a model's infill typology: the fbk it keeps; for
// a typology that does not give it (every one of an older archive) fbk =
// E/1000 of its masonry modulus, so that the table's fk(fbk) stays below
// E/1000 (on the safe side of the masonry's own fk by E = 1000·fk). 0
// without either (the table raises it to its first row: the weakest
// masonry).
float FbkTipoTamponamento(const nubrel::TTipoTamponamento& t);
// Where that fbk comes from: 0 given, 1 the modulus (E/1000), 2 neither.
int OrigineFbkTipoTamponamento(const nubrel::TTipoTamponamento& t);
// The thickness that carries and resists (cm): the sum of the connected
// layers; a typology without layers is one connected layer of its
// thickness. The other layers are mass the connected ones carry: they
// neither stiffen nor strengthen the panel.
double SpessoreConnessoTipoTamponamento(const nubrel::TTipoTamponamento& t);
// fk of a model's infill typology: the table at that fbk (element type 1)
// and the typology's mortar class.
double FkTipoTamponamento(const nubrel::TTipoTamponamento& t);

} // namespace checkdata
