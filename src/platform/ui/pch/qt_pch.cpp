// Carrier of the precompiled Qt header.
