#include "platform/vantor/Varie.h"

namespace vantor {

namespace {
char separatore_ = '.';
char copia_ = '.';
} // namespace

char DecimalSeparator() { return separatore_; }
void SettaDecimalSeparator(char separatore) { separatore_ = separatore; }
void SettaDecimalSeparator_BackUp() { copia_ = separatore_; }
void SettaDecimalSeparator_Ripristina() { separatore_ = copia_; }

} // namespace vantor
