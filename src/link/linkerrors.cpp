/*
 * Maps port error kinds and write exception codes to link codes; exception 2 gives -18.
 */
#include "linkerrors.h"

int portErrorCode(int iSerialPortError)
{
    if (iSerialPortError < 1 || iSerialPortError > 13)
        return errUnknown;
    return -iSerialPortError;
}

int writeExceptionCode(int iException)
{
    if (iException >= 1 && iException <= 7)
        return errInvalidFunction - (iException - 1);
    return errUnknown;
}
