// The settings every outgoing connection of the program shares: the certificates it trusts
// beside the system's and how long a transfer may take. Connections always check the peer's
// certificate and host name and speak TLS 1.2 or later.
#pragma once

#include <string>
#include <string_view>

namespace qzv::plat {

// A PEM file of certificates to trust in place of the system's store (empty: the system's).
void Set_Trusted_Certificates_File(std::string_view path);
std::string Trusted_Certificates_File();

// The longest a whole transfer may take, in milliseconds (60000 unless set).
void Set_Transfer_Timeout_Ms(long milliseconds);
long Transfer_Timeout_Ms();

}  // namespace qzv::plat
